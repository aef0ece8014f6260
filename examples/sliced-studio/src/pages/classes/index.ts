export { ClassesPage } from './ui/ClassesPage';
