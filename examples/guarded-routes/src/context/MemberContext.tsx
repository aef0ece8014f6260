import { createContext, useContext, useState, type ReactNode } from 'react';

export interface Member {
  name: string;
  card: string;
  joined: string;
}

const DEMO_MEMBER: Member = { name: 'Marisol Teague', card: 'LC-0388', joined: 'spring 2019' };

interface MemberValue {
  member: Member | null;
  signIn: (name: string) => void;
  signOut: () => void;
}

const MemberContext = createContext<MemberValue>({ member: DEMO_MEMBER, signIn: () => {}, signOut: () => {} });

export function MemberProvider({ children }: { children: ReactNode }) {
  const [member, setMember] = useState<Member | null>(DEMO_MEMBER);
  const signIn = (name: string) => setMember({ ...DEMO_MEMBER, name });
  const signOut = () => setMember(null);
  return <MemberContext.Provider value={{ member, signIn, signOut }}>{children}</MemberContext.Provider>;
}

export const useMember = () => useContext(MemberContext);
