#!/usr/bin/env bash
# Kept for `make bench`; the start-up benchmark lives in bench/startup.mjs, all of them in bench/run-all.mjs.
exec node "$(dirname "$0")/run-all.mjs" "$@"
