#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz (clang, AddressSanitizer and
# UBSan) and runs each of them for a bounded time, all at once.
#   tools/fuzz.sh          60 seconds each
#   tools/fuzz.sh 600      ten minutes each
#   tools/fuzz.sh 60 save_reader music_files   only these targets
# Fails when a target crashes, breaks one of its properties, leaks, runs
# too long on one input or asks for more than 256 MB at once (the largest
# picture the layer takes is 64 MB); the input that did it is kept in
# build-fuzz/artifacts/<target>/ and the log in build-fuzz/logs/<target>.log.
# Inputs that found new paths gather in build-fuzz/corpus/<target>/, which
# starts from the seeds in tests/fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
all_targets=(save_reader picture_decoding effect_decoding music_files)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

# Per target: the longest input worth trying. Save files past 849 bytes
# only repeat themselves; pictures and sounds need room for a few chunks.
declare -A max_len=([save_reader]=1024 [picture_decoding]=16384 [effect_decoding]=16384 [music_files]=8192)

# Absolute paths throughout: the save reader's target works in a temporary
# directory of its own.
root=$PWD
build=$root/build-fuzz
tools/install-packages.sh
cmake -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMARIS_FUZZ=ON -DKELMARIS_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan-suppressions.txt:print_suppressions=0

mkdir -p "$build/logs"
pids=()
for t in "${targets[@]}"; do
  [ -n "${max_len[$t]:-}" ] || { echo "no fuzz target named $t" >&2; exit 2; }
  corpus="$build/corpus/$t"
  artifacts="$build/artifacts/$t"
  mkdir -p "$corpus" "$artifacts"
  seeds="$root/tests/fuzz/corpus/$t"
  for seed in "$seeds"/*; do
    [ -e "$corpus/${seed##*/}" ] || cp "$seed" "$corpus/"
  done
  echo "fuzz_$t: ${seconds}s, inputs up to ${max_len[$t]} bytes, corpus $corpus"
  # The outer timeout only guards against a fuzzer that hangs outside an
  # input; libFuzzer ends itself after max_total_time.
  timeout --kill-after=30 $((seconds + 120)) \
    "$build/tests/fuzz/fuzz_$t" "$corpus" "$seeds" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 -max_len="${max_len[$t]}" \
      -artifact_prefix="$artifacts/" -print_final_stats=1 \
      >"$build/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=()
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then status=0; else status=$?; fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$t.log" | grep -o '[0-9]*$' || echo '?')
  cover=$(grep -o 'cov: [0-9]*' "$build/logs/$t.log" | tail -1 || true)
  if [ "$status" -eq 0 ]; then
    echo "fuzz_$t: passed, $runs inputs, $cover, corpus $(ls "$build/corpus/$t" | wc -l) files"
  else
    echo "fuzz_$t: FAILED (exit $status) after $runs inputs; see $build/logs/$t.log and $build/artifacts/$t/"
    grep -m1 -E 'ERROR: |SUMMARY: |property broken|runtime error' "$build/logs/$t.log" || true
    failed+=("$t")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "failed: ${failed[*]}"; exit 1; }
