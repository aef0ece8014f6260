import Layout from './layout';
import { AppRouter } from './router/router';

export default function App() {
  return (
    <Layout>
      <AppRouter />
    </Layout>
  );
}
