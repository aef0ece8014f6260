// Preloaded into a measured node process when /usr/bin/time is missing: reports its own peak memory.
process.on('exit', () => {
  require('node:fs').writeFileSync(process.env.BENCH_PEAK_FILE, String(process.resourceUsage().maxRSS));
});
