import { BrowserRouter, Route, Routes } from 'react-router-dom';
import { HomePage } from '@pages/home';
import { ClassesPage } from '@pages/classes';
import { ClassDetailPage } from '@pages/class-detail';
import { NotFoundPage } from '@pages/not-found';

export function AppRouter() {
  return (
    <BrowserRouter>
      <Routes>
        <Route path="/" element={<HomePage />} />
        <Route path="/classes" element={<ClassesPage />} />
        <Route path="/classes/:classId" element={<ClassDetailPage />} />
        <Route path="*" element={<NotFoundPage />} />
      </Routes>
    </BrowserRouter>
  );
}
