#!/usr/bin/env bash
# End-to-end checks of both Windows builds under wine: the 64-bit one under
# wine64, the 32-bit one under wine32 (through QEMU on a machine whose kernel
# runs no 32-bit programs; tests/setup-i386.sh sets that up). Output bytes,
# the usage line, both error reports and wildcard expansion, on each build;
# then both builds and the Linux build on generated inputs, byte for byte;
# the 32-bit build running out of its address space; and the exercise
# generator's files from the same seed.
# Usage: tests/wine_test.sh WIN64_EXE WIN32_EXE LINUX_LJCHECK LJCHECK_GEN
set -uo pipefail
exe64=$(realpath "$1")
exe32=$(realpath "$2")
linux=$(realpath "$3")
gen=$(realpath "$4")
fixtures=$(realpath "$(dirname "$0")/fixtures")
wine64=/usr/lib/wine/wine64
wine32=/usr/lib/wine/wine
for loader in "$wine64" "$wine32"; do
  if [ ! -x "$loader" ]; then
    echo "FAIL: $loader is missing: run tests/setup-i386.sh as root first"
    exit 1
  fi
done
export WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run BITS ARGS...: the build of that many bits, each in a prefix of its own.
run() {
  local bits=$1
  shift
  if [ "$bits" = 64 ]; then
    WINEPREFIX="$work/prefix64" "$wine64" "$exe64" "$@"
  else
    WINEPREFIX="$work/prefix32" WINEARCH=win32 "$wine32" "$exe32" "$@"
  fi
}

# expect BITS NAME STATUS EXPECTED_STDOUT_FILE -- ARGS...
expect() {
  local bits=$1 name=$2 status=$3 expected=$4
  shift 5
  run "$bits" "$@" >stdout.txt 2>/dev/null
  local got=$?
  [ "$got" = "$status" ] || fail "$bits-bit, $name: exit status $got, expected $status"
  cmp -s stdout.txt "$expected" || fail "$bits-bit, $name: standard output differs: $(od -c stdout.txt | head -3)"
}

file "$exe32" | grep -q 'PE32 executable (console) Intel 80386' || fail "the 32-bit build is not a PE32 console executable"

printf '' >empty.stdout
printf 'Your movement has raised an exception!\r\n    Class: Ellenorzo\r\n    Function: void beolvasas(char*)\r\n    Reason: Nem tudtam megnyitni a bemeneti fajlt '"'"'missing.txt'"'"'\r\n' >missing.stdout
printf 'Your movement has raised an exception!\r\n    Class: Ellenorzo\r\n    Function: void kiiratas(char*)\r\n    Reason: Nem tudtam megnyitni a kimeneti fajlt '"'"'no\\such\\out.txt'"'"'\r\n' >noout.stdout
printf 'A,B\n' >in.txt
printf 'A,B\r\n\r\n\r\nvesztes\xe9gmentes\r\n' >expected.res

for bits in 64 32; do
  for fixture in "$fixtures"/*.txt; do
    name=$(basename "$fixture" .txt)
    expect "$bits" "fixture $name" 0 empty.stdout -- "$fixture" out.txt
    cmp -s out.txt "$fixtures/$name.expected" || fail "$bits-bit, fixture $name: output file differs"
  done

  # The console is in text mode: every line ends in CR LF.
  run "$bits" >stdout.txt 2>/dev/null
  [ $? = 1 ] || fail "$bits-bit, usage: exit status"
  grep -q $'^A program hasznalata: .*ljcheck.exe bemenet kimenet\r$' stdout.txt ||
    fail "$bits-bit, usage line: $(cat -A stdout.txt)"

  expect "$bits" "missing input" 0 missing.stdout -- missing.txt new.txt
  [ ! -e new.txt ] || fail "$bits-bit, missing input: the output file was created"
  expect "$bits" "output in a missing directory" 0 noout.stdout -- in.txt 'no\such\out.txt'

  # An existing output is replaced whole, with nothing left beside it; the
  # device NUL is written as a device.
  rm -rf repl && mkdir repl
  printf 'earlier, and longer than the new output\r\n' >repl/out.res
  expect "$bits" "an existing output" 0 empty.stdout -- in.txt 'repl\out.res'
  cmp -s repl/out.res expected.res || fail "$bits-bit, an existing output: output differs"
  [ "$(ls -A repl)" = out.res ] || fail "$bits-bit, an existing output: left beside it: $(ls -A repl)"
  expect "$bits" "the device NUL" 0 empty.stdout -- in.txt NUL

  # Wildcards are expanded by the runtime before the arguments are counted.
  rm -rf wild && mkdir wild && cd wild
  printf 'A,B\n' >a.txt
  printf 'B,C\n' >b.txt
  run "$bits" '*.txt' out.res >stdout.txt 2>/dev/null
  [ $? = 1 ] || fail "$bits-bit, a pattern matching two files: exit status"
  grep -q 'A program hasznalata' stdout.txt || fail "$bits-bit, a pattern matching two files: no usage line"
  run "$bits" 'a*.txt' out.res >/dev/null 2>&1
  cmp -s out.res ../expected.res || fail "$bits-bit, a pattern matching one file: output differs"
  cd ..
done

# Generated inputs: the three builds give the same bytes. CR LF line ends,
# bytes 0x80-0xFF in names, a line of megabytes and tens of megabytes in all.
"$gen" classroom >classroom.txt
"$gen" chain 3000 >chain.txt
"$gen" chain-lossy 3000 >chain-lossy.txt
"$gen" wide 100000 >wide.txt
"$gen" dense 512 >dense.txt
"$gen" sparse 3000 >sparse.txt
"$gen" bulk 30 >bulk.txt
sed 's/$/\r/' chain-lossy.txt >crlf.txt
sed 's/N\([0-9]\)/\xe9\xff\x80\1/g' dense.txt >bytes.txt
{ tr '\n' ',' <wide.txt | head -c 3000000; printf '\n\nW1->W2\n'; } >long-line.txt
for input in classroom chain chain-lossy wide dense sparse bulk crlf bytes long-line; do
  "$linux" "$input.txt" "$input.linux" || fail "$input: the Linux build failed"
  for bits in 64 32; do
    run "$bits" "$input.txt" "$input.$bits" >/dev/null 2>&1 || fail "$bits-bit, $input: exit status"
    cmp -s "$input.linux" "$input.$bits" || fail "$bits-bit, $input: output differs from the Linux build's"
  done
done

# The 32-bit address space is the limit: this fixpoint needs about 2.5 GB.
"$gen" chain-lossy 200000 >huge.txt
run 32 huge.txt huge.out >stdout.txt 2>stderr.txt
status=$?
[ "$status" = 2 ] || fail "32-bit, out of memory: exit status $status, expected 2"
grep -q 'ljcheck: elfogyott a memoria (out of memory)' stderr.txt ||
  fail "32-bit, out of memory: no message: $(head -c 300 stderr.txt)"
[ ! -s stdout.txt ] || fail "32-bit, out of memory: standard output: $(head -c 300 stdout.txt)"
[ ! -e huge.out ] || fail "32-bit, out of memory: an output file was written"

# Exercises made to order: the same seed gives the same files as on Linux.
"$(dirname "$linux")/ljcheck-exercises" --seed 7 --count 3 --words --latex --out ex.linux ||
  fail "ljcheck-exercises: the Linux build failed"
for bits in 64 32; do
  if [ "$bits" = 64 ]; then
    WINEPREFIX="$work/prefix64" "$wine64" "$(dirname "$exe64")/ljcheck-exercises.exe" \
      --seed 7 --count 3 --words --latex --out "ex.$bits" >/dev/null 2>&1
  else
    WINEPREFIX="$work/prefix32" WINEARCH=win32 "$wine32" "$(dirname "$exe32")/ljcheck-exercises.exe" \
      --seed 7 --count 3 --words --latex --out "ex.$bits" >/dev/null 2>&1
  fi
  [ $? = 0 ] || fail "$bits-bit, ljcheck-exercises: exit status"
  diff -r ex.linux "ex.$bits" >/dev/null || fail "$bits-bit, ljcheck-exercises: files differ from the Linux build's"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures Windows check(s) failed"
  exit 1
fi
echo "all Windows checks passed"
