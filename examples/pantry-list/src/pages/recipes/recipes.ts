export const RECIPES = [
  { slug: 'miso-risotto', title: 'Miso risotto', needs: ['Arborio rice', 'Miso'] },
  { slug: 'paprika-beans', title: 'Paprika beans', needs: ['Smoked paprika'] },
];
