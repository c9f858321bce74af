#!/usr/bin/env bash
# make test-dist, as root, after make dist and make build: each release file
# where it will be used.
# - The Debian package: lintian, then installed with dpkg into a fresh
#   Debian made by debootstrap, where ljcheck checks a bundled example,
#   man finds the pages, and dpkg -r leaves the tree as it found it.
# - Each Windows zip unpacked into an empty folder and its programs run from
#   there under wine (the 32-bit one through QEMU: tests/setup-i386.sh),
#   their output against the Linux build's, byte for byte.
# - The one-file page and the web zip's folder opened from disk in Chromium
#   (web/test/dist_test.js).
# - make dist again from a copy of the tree at another path: the same bytes.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/${BUILD:-build}
dist=$root/dist
# The version as the build says it, which every file's name carries.
v=$("$build/ljcheck-explain" --version | cut -d' ' -f2)
mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
[ -n "$mirror" ] || mirror=$(awk '/^deb / {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian
export WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
step() { echo "=== $*"; }

for f in "ljcheck_${v}_amd64.deb" "ljcheck-$v-windows-x86.zip" "ljcheck-$v-windows-x64.zip" \
  "ljcheck-$v.html" "ljcheck-$v-web.zip" "ljcheck-$v-src.tar.gz" SHA256SUMS; do
  [ -f "$dist/$f" ] || fail "dist/$f is missing: run make dist"
done
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match dist/"

# The Linux build's output file for an input.
linux_out() { "$build/ljcheck" "$1" "$work/linux.out" && cat "$work/linux.out"; }

step "the Debian package"
deb=$dist/ljcheck_${v}_amd64.deb
if ! report=$(lintian --fail-on error,warning "$deb" 2>&1); then
  fail "lintian: $report"
fi
chroot=$work/debian
# The downloaded packages are kept, so that a second run only unpacks them.
mkdir -p /var/cache/ljcheck/debootstrap
if debootstrap --variant=minbase --include=man-db --cache-dir=/var/cache/ljcheck/debootstrap \
  bookworm "$chroot" "$mirror" >"$work/debootstrap.log" 2>&1; then
  in_root() { chroot "$chroot" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
  # What the root holds (the package database and caches under /var aside).
  tree() { (cd "$chroot" && find . -xdev \( -path ./var -o -path ./tmp -o -path ./proc \) -prune -o -print | sort); }
  tree >"$work/before"
  cp "$deb" "$chroot/tmp/"
  in_root dpkg -i "/tmp/$(basename "$deb")" >"$work/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$work/dpkg.log")"
  in_root sh -c 'cd /tmp && ljcheck /usr/share/doc/ljcheck/examples/lossless.txt out.txt' ||
    fail "ljcheck in the installed root"
  cmp -s "$chroot/tmp/out.txt" <(linux_out "$root/examples/lossless.txt") ||
    fail "the installed ljcheck's output differs from the build's"
  pages=$(in_root man -w ljcheck ljcheck-explain ljcheck-import ljcheck-grade ljcheck-exercises 2>&1)
  [ "$(echo "$pages" | wc -l)" = 5 ] && ! echo "$pages" | grep -qv '^/usr/share/man/man1/' ||
    fail "man -w: $pages"
  [ "$(in_root ljcheck-explain --version)" = "ljcheck-explain $v" ] || fail "ljcheck-explain --version"
  in_root dpkg -r ljcheck >>"$work/dpkg.log" 2>&1 || fail "dpkg -r: $(cat "$work/dpkg.log")"
  tree >"$work/after"
  diff "$work/before" "$work/after" >"$work/left" || fail "dpkg -r left files behind: $(head "$work/left")"
else
  fail "debootstrap from $mirror: $(tail -3 "$work/debootstrap.log")"
fi

step "the Windows zips"
for bits in 32 64; do
  if [ "$bits" = 32 ]; then
    zip=$dist/ljcheck-$v-windows-x86.zip loader=/usr/lib/wine/wine
    arch_env=(WINEARCH=win32)
  else
    zip=$dist/ljcheck-$v-windows-x64.zip loader=/usr/lib/wine/wine64
    arch_env=()
  fi
  folder=$work/win$bits
  mkdir "$folder"
  (cd "$folder" && unzip -q "$zip") || fail "$bits-bit: unzip"
  top=$(ls "$folder")
  [ "$(echo "$top" | wc -l)" = 1 ] || fail "$bits-bit: the zip holds more than one folder"
  folder=$folder/$top
  for f in ljcheck.exe ljcheck-explain.exe ljcheck-import.exe ljcheck-grade.exe ljcheck-exercises.exe README.txt LICENSE.txt \
    manual/ljcheck.txt manual/ljcheck-explain.txt manual/ljcheck-import.txt manual/ljcheck-grade.txt \
    manual/ljcheck-exercises.txt docs/exercise-file.md docs/json.md; do
    [ -f "$folder/$f" ] || fail "$bits-bit: $f is missing"
  done
  grep -q '^NAME' "$folder/manual/ljcheck-grade.txt" || fail "$bits-bit: the manual pages are not text"
  grep -q $'\r$' "$folder/README.txt" && ! grep -q $'[^\r]$' "$folder/README.txt" ||
    fail "$bits-bit: README.txt has lines without CR LF"
  # run NAME ARGS...: NAME.exe from the unpacked folder, where there is no
  # MinGW DLL for it to load.
  run() {
    local exe=$1
    shift
    (cd "$folder" && env WINEPREFIX="$work/prefix$bits" "${arch_env[@]}" "$loader" "$exe.exe" "$@")
  }
  for f in "$root"/examples/*.txt; do
    name=$(basename "$f")
    run ljcheck "examples\\$name" out.txt >/dev/null 2>&1
    cmp -s "$folder/out.txt" <(linux_out "$f") || fail "$bits-bit ljcheck.exe on $name"
    run ljcheck-explain "examples\\$name" 2>/dev/null | tr -d '\r' >"$work/explain.win"
    "$build/ljcheck-explain" "$f" >"$work/explain.linux"
    cmp -s "$work/explain.win" "$work/explain.linux" || fail "$bits-bit ljcheck-explain.exe on $name"
  done
  run ljcheck-import examples\\homework.hw exercise.txt >/dev/null 2>&1
  "$build/ljcheck-import" "$root/examples/homework.hw" "$work/exercise.txt" 2>/dev/null
  cmp -s "$folder/exercise.txt" "$work/exercise.txt" || fail "$bits-bit ljcheck-import.exe"
done

step "the page, in one file and as the web zip's folder"
mkdir "$work/web"
(cd "$work/web" && unzip -q "$dist/ljcheck-$v-web.zip") || fail "unzip the page's folder"
(cd web/test && npm ci --no-audit --no-fund --loglevel=error) || fail "npm ci in web/test"
LJCHECK_BUILD=$build LJCHECK_HTML=$dist/ljcheck-$v.html LJCHECK_WEB_DIR=$work/web/ljcheck-$v-web \
  node --test --test-timeout=900000 web/test/dist_test.js || fail "the page as released"

step "make dist again, elsewhere"
again=$work/again/ljcheck
git clone -q "$root" "$again"
# Uncommitted work too, so that both runs build the same tree.
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  if [ -e "$f" ]; then cp -p --parents -- "$f" "$again/"; else rm -f -- "$again/$f"; fi
done
if (cd "$again" && make -s dist >"$work/again.log" 2>&1); then
  diff "$dist/SHA256SUMS" "$again/dist/SHA256SUMS" || fail "a second make dist made other bytes"
else
  fail "the second make dist: $(tail -5 "$work/again.log")"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures release check(s) failed"
  exit 1
fi
echo "every release file checked"
