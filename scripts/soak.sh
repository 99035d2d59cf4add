#!/bin/sh
# The monkey plays a long run (an hour of game time by default) and the run is
# judged: it must end cleanly with every page reached, leave no sanitizer
# report, and keep its resident memory flat once every page has been seen.
# The error events are listed with their counts for a reader to explain.
# usage: soak.sh BINARY [SECONDS] [SEED] [FOLDER]
set -u

binary=${1:?usage: soak.sh BINARY [SECONDS] [SEED] [FOLDER]}
seconds=${2:-3600}
seed=${3:-1}
folder=${4:-soak}
# Memory may grow this much past its level once every page was seen: the
# sanitizer's quarantine and the allocators settle in steps.
allowed_growth_percent=10
allowed_growth_mb=32

rm -rf "$folder"
mkdir -p "$folder"
started=$(date +%s)
"$binary" --headless --monkey "$seconds" --seed "$seed" --draw-every 10 \
    --trace "$folder/trace.jsonl" --data-dir "$folder/data" \
    >"$folder/out.txt" 2>"$folder/err.txt"
status=$?
wall=$(($(date +%s) - started))

failed=0
cat "$folder/out.txt"
echo "soak: exit status $status after $wall s of wall time (seed $seed, $seconds s of game time)"
[ "$status" -eq 0 ] || failed=1

if grep -qE "ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:" "$folder/err.txt"; then
    echo "soak: sanitizer report:"
    grep -E -A12 "ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:" "$folder/err.txt" | head -60
    failed=1
else
    echo "soak: no sanitizer report"
fi

errors=$(grep -c '"ev":"error"' "$folder/trace.jsonl")
echo "soak: $errors error events"
grep '"ev":"error"' "$folder/trace.jsonl" | sed 's/.*"what":"\(.*\)"}$/\1/; s/0x[0-9a-f]*/0x…/g' |
    sort | uniq -c | sort -rn | head -40

memory=$(grep "resident memory .* once every page" "$folder/out.txt")
if [ -z "$memory" ]; then
    echo "soak: memory not judged: not every page was seen"
    failed=1
else
    settled=$(echo "$memory" | sed 's/.*memory \([0-9.]*\) MB once.*/\1/')
    final=$(echo "$memory" | sed 's/.*final \([0-9.]*\) MB.*/\1/')
    if awk -v s="$settled" -v f="$final" -v p="$allowed_growth_percent" -v m="$allowed_growth_mb" \
        'BEGIN { exit !(f <= s * (1 + p / 100) + m) }'; then
        echo "soak: memory flat: $settled MB once every page was seen, $final MB at the end"
    else
        echo "soak: memory grew: $settled MB once every page was seen, $final MB at the end"
        failed=1
    fi
fi

echo "soak: trace and logs in $folder"
[ "$failed" -eq 0 ] && echo "soak: passed" || echo "soak: FAILED"
exit "$failed"
