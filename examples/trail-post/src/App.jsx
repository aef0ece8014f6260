import { lazy, Suspense } from 'react'
import { Route, Routes } from 'react-router-dom'
import Layout from './components/Layout.jsx'
import Home from './pages/Home.jsx'
import TrailDetail from './pages/TrailDetail.jsx'
import MapSheet from './pages/MapSheet.jsx'
import NotFound from './pages/NotFound.jsx'

const TrailList = lazy(() => import('./pages/TrailList.jsx'))

function App() {
  return (
    <Suspense fallback={<p>Loading the trail board…</p>}>
      <Routes>
        <Route path="/" element={<Layout />}>
          <Route index element={<Home />} />
          <Route path="trails" element={<TrailList />} />
          <Route path="trails/:slug" element={<TrailDetail />} />
          <Route path="maps/*" element={<MapSheet />} />
          <Route path="*" element={<NotFound />} />
        </Route>
      </Routes>
    </Suspense>
  )
}

export default App
