// A page-wide helper the app's index.html loads on its own, outside the bundle.
window.tideClock = { startedAt: 'page load' };
