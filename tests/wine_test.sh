#!/usr/bin/env bash
# End-to-end checks of the Windows build under wine: output bytes, the usage
# line, both error reports and wildcard expansion by the runtime. The 32-bit
# build is only checked to be a PE32 executable: this kernel cannot run it.
# Usage: tests/wine_test.sh WIN64_EXE WIN32_EXE
set -uo pipefail
exe=$(realpath "$1")
exe32=$(realpath "$2")
fixtures=$(realpath "$(dirname "$0")/fixtures")
export WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# expect NAME STATUS EXPECTED_STDOUT_FILE -- ARGS...
expect() {
  local name=$1 status=$2 expected=$3
  shift 4
  wine "$exe" "$@" >stdout.txt 2>/dev/null
  local got=$?
  [ "$got" = "$status" ] || fail "$name: exit status $got, expected $status"
  cmp -s stdout.txt "$expected" || fail "$name: standard output differs: $(od -c stdout.txt | head -3)"
}

file "$exe32" | grep -q 'PE32 executable (console) Intel 80386' || fail "the 32-bit build is not a PE32 console executable"

for fixture in "$fixtures"/*.txt; do
  name=$(basename "$fixture" .txt)
  printf '' >empty.stdout
  expect "fixture $name" 0 empty.stdout -- "$fixture" out.txt
  cmp -s out.txt "$fixtures/$name.expected" || fail "fixture $name: output file differs"
done

# The console is in text mode: every line ends in CR LF.
wine "$exe" >stdout.txt 2>/dev/null
[ $? = 1 ] || fail "usage: exit status"
grep -q $'^A program hasznalata: .*ljcheck.exe bemenet kimenet\r$' stdout.txt || fail "usage line: $(cat -A stdout.txt)"

printf 'Your movement has raised an exception!\r\n    Class: Ellenorzo\r\n    Function: void beolvasas(char*)\r\n    Reason: Nem tudtam megnyitni a bemeneti fajlt '"'"'missing.txt'"'"'\r\n' >missing.stdout
expect "missing input" 0 missing.stdout -- missing.txt new.txt
[ ! -e new.txt ] || fail "missing input: the output file was created"

printf 'A,B\n' >in.txt
printf 'Your movement has raised an exception!\r\n    Class: Ellenorzo\r\n    Function: void kiiratas(char*)\r\n    Reason: Nem tudtam megnyitni a kimeneti fajlt '"'"'no\\such\\out.txt'"'"'\r\n' >noout.stdout
expect "output in a missing directory" 0 noout.stdout -- in.txt 'no\such\out.txt'

# Wildcards are expanded by the runtime before the arguments are counted.
mkdir wild && cd wild
printf 'A,B\n' >a.txt
printf 'B,C\n' >b.txt
wine "$exe" '*.txt' out.res >stdout.txt 2>/dev/null
[ $? = 1 ] || fail "a pattern matching two files: exit status"
grep -q 'A program hasznalata' stdout.txt || fail "a pattern matching two files: no usage line"
wine "$exe" 'a*.txt' out.res >/dev/null 2>&1
printf 'A,B\r\n\r\n\r\nvesztes\xe9gmentes\r\n' >expected.res
cmp -s out.res expected.res || fail "a pattern matching one file: output differs"
cd ..

if [ "$failures" -gt 0 ]; then
  echo "$failures Windows check(s) failed"
  exit 1
fi
echo "all Windows checks passed"
