export { ClassDetailPage } from './ui/ClassDetailPage';
