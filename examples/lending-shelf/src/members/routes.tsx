import { Route } from 'react-router-dom';
import MembersLayout from './MembersLayout';
import MemberList from './MemberList';
import Join from './Join';

export const memberRoutes = (
  <Route path="/members" element={<MembersLayout />}>
    <Route index element={<MemberList />} />
    <Route path="join" element={<Join />} />
  </Route>
);
