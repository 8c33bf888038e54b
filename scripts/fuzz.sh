#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang in build-fuzz/ and runs each in turn.
#   scripts/fuzz.sh                    every harness for 30 s (what CI runs, with a shorter time)
#   scripts/fuzz.sh 600 fuzz_jpeg ...  the named harnesses for 600 s each: a campaign by hand
# Each starts from its committed seeds (tests/fuzz/corpus/<harness>/) and what earlier runs found
# (build-fuzz/corpus/<harness>/, kept between runs). A finding stops the script; the input that
# shows it is left as build-fuzz/findings/<harness>/crash-* (or leak-*, oom-*, timeout-*), and
# `build-fuzz/tests/fuzz/<harness> <that file>` replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
"$PWD/scripts/install-deps.sh" clang-14 libclang-rt-14-dev

seconds=${1:-30}
shift || true
all=(fuzz_filter_lines fuzz_object_stream fuzz_dump fuzz_kes_keys fuzz_vk_keys fuzz_extra_category
     fuzz_bmp fuzz_jpeg fuzz_load_from_stream)
harnesses=("${all[@]}")
if [ $# -gt 0 ]; then harnesses=("$@"); fi

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKES_FUZZ=ON
cmake --build build-fuzz --target "${harnesses[@]}"

export ASAN_OPTIONS="abort_on_error=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen LC_ALL=C QT_LOGGING_RULES="*.debug=false"

for h in "${harnesses[@]}"; do
  mkdir -p "build-fuzz/corpus/$h" "build-fuzz/findings/$h"
  dict=()
  [ -f "tests/fuzz/dict/$h.dict" ] && dict=(-dict="tests/fuzz/dict/$h.dict")
  # One allocation over 512 MiB, or 2 GiB in all, is a finding: the readers' limits keep below.
  build-fuzz/tests/fuzz/"$h" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$h/" "${dict[@]}" \
    "build-fuzz/corpus/$h" "tests/fuzz/corpus/$h" 2>"build-fuzz/findings/$h/log" ||
    { tail -n 40 "build-fuzz/findings/$h/log"; echo "$h: FINDING, see build-fuzz/findings/$h/"; exit 1; }
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/findings/$h/log")
  echo "$h: $runs executions in $seconds s, no finding"
done
