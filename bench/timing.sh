# Timing helpers of the bench scripts, sourced by them.

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Microseconds of one run of the command.
timed() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

# Microseconds as seconds.
seconds() { echo "$1/1000000" | bc -l; }
