// Route extraction, page generation, root layout, providers and global stylesheet.
export {};
