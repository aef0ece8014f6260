// Preloaded into a measured node process when /usr/bin/time is missing: reports its own resource usage.
process.on('exit', () => {
  require('node:fs').writeFileSync(process.env.BENCH_USAGE_FILE, JSON.stringify(process.resourceUsage()));
});
