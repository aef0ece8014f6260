import { createBrowserRouter } from 'react-router'
import JournalLayout from './components/JournalLayout.tsx'
import Home from './pages/Home.tsx'
import FlightPage from './pages/FlightPage.tsx'
import NotFound from './pages/NotFound.tsx'

export const router = createBrowserRouter([
  {
    path: '/',
    Component: JournalLayout,
    children: [
      { index: true, Component: Home },
      { path: 'flights/:flightId', Component: FlightPage },
      { path: 'weather', lazy: () => import('./pages/Weather.tsx') },
      { path: '*', Component: NotFound },
    ],
  },
])
