#!/usr/bin/env bash
# Builds every fuzz target in fuzz/ with the sanitizers, runs each for a while
# and prints what each did.
#
#   scripts/fuzz.sh SECONDS BUILD_DIR BUILD_JOBS FUZZ_JOBS [CMAKE_FLAG...]
#
# FUZZ_JOBS fuzzers run at once (empty: half the cores, at most three). Under
# BUILD_DIR/fuzz-runs/ each target keeps its growing corpus, its findings
# (crash-, leak-, timeout-, oom- files, replayed by passing one to the program)
# and the log of its last run. Exits 1 when a target found something or did
# not run.
set -euo pipefail

seconds=${1:-60}
build=${2:-build-fuzz}
build_jobs=${3:-2}
fuzz_jobs=${4:-}
shift $(($# < 4 ? $# : 4))

cd "$(dirname "$0")/.."
if [ -z "$fuzz_jobs" ]; then
    fuzz_jobs=$(($(nproc) / 2))
    fuzz_jobs=$((fuzz_jobs < 1 ? 1 : fuzz_jobs > 3 ? 3 : fuzz_jobs))
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=asan -DSNOWPAW_FUZZ=ON \
    "$@" >/dev/null
cmake --build "$build" --target fuzzers --parallel "$build_jobs"

runs="$build/fuzz-runs"
mapfile -t targets < <(find fuzz -maxdepth 1 -name '*_fuzzer.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort)

findingsIn() {
    find "$1" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
        -o -name 'oom-*' \) | wc -l
}

# One target for the given time; leaves "runs cov ft findings" in its summary file.
fuzzOne() {
    local name=$1
    local dir="$runs/$name"
    mkdir -p "$dir/corpus" "$dir/findings" "$dir/tmp"
    local dict=()
    [ -f "fuzz/dict/$name.dict" ] && dict=("-dict=fuzz/dict/$name.dict")
    local before
    before=$(findingsIn "$dir/findings")
    # The programs make their scratch folders under TMPDIR.
    TMPDIR="$PWD/$dir/tmp" "$build/fuzz/$name" "$dir/corpus" "fuzz/corpus/$name" "${dict[@]}" \
        -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$dir/findings/" >"$dir/last-run.log" 2>&1 || true
    local executed coverage found
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/last-run.log" | tail -1)
    coverage=$({ grep -o 'cov: [0-9]* ft: [0-9]*' "$dir/last-run.log" || true; } | tail -1 |
        awk '{print $2, $4}')
    found=$(($(findingsIn "$dir/findings") - before))
    echo "${executed:--} ${coverage:--- -} $found" >"$dir/summary"
    echo "fuzz: $name: ${executed:-no} runs, cov/ft ${coverage:-?}, $found findings"
}

echo "fuzz: ${#targets[@]} targets, $seconds s each, $fuzz_jobs at a time"
for name in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$fuzz_jobs" ]; do
        wait -n || true
    done
    fuzzOne "$name" &
done
wait

status=0
echo
printf '%-24s %12s %8s %8s %9s\n' target runs cov ft findings
for name in "${targets[@]}"; do
    executed=- cov=- ft=- found=0
    [ -f "$runs/$name/summary" ] && read -r executed cov ft found <"$runs/$name/summary"
    printf '%-24s %12s %8s %8s %9s\n' "$name" "$executed" "$cov" "$ft" "$found"
    if [ "$found" -ne 0 ] || [ "$executed" = "-" ]; then
        status=1
        echo "    see $runs/$name/last-run.log and $runs/$name/findings/"
    fi
done
exit $status
