#!/usr/bin/env bash
# Runs every benchmark of the quiz and prints each figure beside its peer's,
# as a ratio, all measured in this one run:
#
#   cmake --workflow --preset bench && bench/run.sh
#
# 1. trimming and the answer rule, in ns per byte, by line size;
# 2. one 256 MiB line through the quiz's reader against getline(3): time and
#    peak resident memory, with dd bs=4096 reading the same file as the floor;
# 3. a scripted run of the quiz in instructions (callgrind's Ir) against cat
#    printing the same transcript.
#
# Arguments: the build directory (default build/bench). Environment: RUNS,
# how often each program of the second measurement runs (default 5; the
# median time is shown), and TRIM_MIN_TIME, seconds per trimming benchmark
# (default 0.5).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
bin=$build/bench
runs=${RUNS:-5}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Prints $1 / $2 with two decimals.
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}

# Prints the median of the numbers on standard input.
median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "== Trimming and the answer rule, ns per byte"
"$bin/trim_bench" --benchmark_format=csv --benchmark_min_time="${TRIM_MIN_TIME:-0.5}" \
  2>/dev/null >"$tmp/trim.csv"
awk -F, '
  NR > 1 {
    gsub(/"/, "", $1)
    split($1, part, "/")
    if ($9 != "") { print "benchmark failed: " $1 " " $10 > "/dev/stderr"; exit 1 }
    nsPerByte[part[2], part[3]] = 1e9 / $6
    if (!(part[3] in seen)) { seen[part[3]] = 1; sizes[++count] = part[3] }
  }
  END {
    first = sizes[1]
    printf "%10s  %12s %8s  %12s %8s  %14s\n", "bytes", "ASCII ns/B", "vs 64 B", "U+3000 ns/B",
           "vs 64 B", "U+3000/ASCII"
    for (i = 1; i <= count; ++i) {
      s = sizes[i]; a = nsPerByte["ascii_space", s]; u = nsPerByte["ideographic_space", s]
      printf "%10s  %12.3f %8.2f  %12.3f %8.2f  %14.2f\n", s, a, a / nsPerByte["ascii_space", first],
             u, u / nsPerByte["ideographic_space", first], u / a
    }
  }' "$tmp/trim.csv"

echo
echo "== One 256 MiB line of blanks around a \"y\", median of $runs runs"
half=$((128 * 1024 * 1024))
{
  head -c $((half - 1)) /dev/zero | tr '\0' ' '
  printf 'y'
  head -c $((half - 1)) /dev/zero | tr '\0' ' '
  printf '\n'
} >"$tmp/line"
cat "$tmp/line" >/dev/null # into the page cache before anything is timed
names=(readLine getline dd)
commands=("$bin/read_line_driver" "$bin/getline_driver" "dd bs=4096 of=/dev/null status=none")
for ((run = 0; run < runs; ++run)); do
  for i in "${!names[@]}"; do
    # shellcheck disable=SC2086 # dd's arguments are meant to be split
    read -r ns rss status < <("$bin/measure" "$tmp/line" ${commands[i]})
    if [[ $status != 0 ]]; then
      echo "${names[i]} did not read the line as a yes (exit status $status)" >&2
      exit 1
    fi
    echo "$ns" >>"$tmp/${names[i]}.ns"
    echo "$rss" >>"$tmp/${names[i]}.kib"
  done
done
declare -A ms fastest kib
for name in "${names[@]}"; do
  ms[$name]=$(awk '{ print $1 / 1e6 }' "$tmp/$name.ns" | median)
  fastest[$name]=$(awk '{ print $1 / 1e6 }' "$tmp/$name.ns" | sort -n | head -1)
  kib[$name]=$(sort -n "$tmp/$name.kib" | tail -1)
done
printf "%-9s %10s %10s %12s\n" "" "median ms" "fastest ms" "peak KiB"
for name in "${names[@]}"; do
  printf "%-9s %10.1f %10.1f %12d\n" "$name" "${ms[$name]}" "${fastest[$name]}" "${kib[$name]}"
done
echo "readLine/getline: time $(ratio "${ms[readLine]}" "${ms[getline]}") (median)," \
  "$(ratio "${fastest[readLine]}" "${fastest[getline]}") (fastest)," \
  "peak memory $(ratio "${kib[readLine]}" "${kib[getline]}")"
echo "against dd:       readLine $(ratio "${ms[readLine]}" "${ms[dd]}")," \
  "getline $(ratio "${ms[getline]}" "${ms[dd]}") times the floor's time"

echo
echo "== A scripted run (y, y, y, n, y), instructions counted by callgrind"
printf 'y\ny\ny\nn\ny\n' >"$tmp/answers"
"$build/verimorphascope" <"$tmp/answers" >"$tmp/transcript"

# Prints the instructions that callgrind counts for the command line given,
# with standard input taken from the answers.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$tmp/callgrind.out" "$@" \
    <"$tmp/answers" >"$tmp/printed" 2>/dev/null
  awk '/^summary:/ { print $2 }' "$tmp/callgrind.out"
}

ir_cat=$(instructions cat "$tmp/transcript")
ir_quiz=$(instructions "$build/verimorphascope")
if ! cmp -s "$tmp/printed" "$tmp/transcript"; then
  echo "the quiz printed another transcript under callgrind" >&2
  exit 1
fi
printf "%-24s %10s %8s\n" "" "Ir" "vs cat"
printf "%-24s %10d %8s\n" "cat of the transcript" "$ir_cat" "1.00"
printf "%-24s %10d %8s\n" "the quiz" "$ir_quiz" "$(ratio "$ir_quiz" "$ir_cat")"
