#!/usr/bin/env bash
# Cold start of the launcher against bare node: medians of repeated runs with hyperfine.
# Usage: bash bench/startup.sh   (after `make`; installs hyperfine from Debian's packages when absent)
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v hyperfine >/dev/null; then
  apt-get update -qq && apt-get install -y -qq hyperfine >/dev/null
fi
[ -x build/vandrel ] || { echo "build/vandrel is missing: run make first" >&2; exit 1; }
export NO_COLOR=1
results=$(mktemp)
trap 'rm -f "$results"' EXIT
hyperfine -N --warmup 3 --runs "${RUNS:-30}" --export-json "$results" \
  'node -e 0' 'build/vandrel --version' 'build/vandrel info' 'build/vandrel --help' >/dev/null
node -e '
const { results } = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
console.log("| command | median (ms) | min (ms) |");
console.log("|---|---:|---:|");
for (const r of results) console.log(`| \`${r.command}\` | ${(r.median * 1000).toFixed(1)} | ${(r.min * 1000).toFixed(1)} |`);
' "$results"
