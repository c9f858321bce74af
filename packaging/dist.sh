#!/usr/bin/env bash
# make dist: the release files in dist/, built in build-dist/. Two runs from
# one commit give the same bytes, wherever the checkout is: every time comes
# from the last commit (SOURCE_DATE_EPOCH), the archives list their files in
# byte order with fixed times and modes and no owners, and the programs hold
# no build path and no link time (LJCHECK_DIST).
# Needs: cmake, g++, both MinGW-w64 compilers, emscripten, nodejs, zip, git.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc 2>/dev/null || echo 2)
out=$root/dist
work=$root/build-dist

if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "make dist: needs the git checkout (the source archive is made from the last commit)" >&2
  exit 1
fi
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "make dist: warning: uncommitted changes are built in, but the source archive is of the last commit" >&2
fi
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C
umask 022

rm -rf "$out"
mkdir -p "$out" "$work"

# zip_folder FOLDER ZIP: FOLDER (its name the zip's only top folder) with
# its files in byte order, the commit's time, plain modes, no extra fields.
zip_folder() {
  local folder=$1 zip=$2
  chmod -R u=rwX,go=rX "$folder"
  find "$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  rm -f "$zip"
  (cd "$(dirname "$folder")" && find "$(basename "$folder")" -type f | sort | zip -q -X -D -9 "$zip" -@)
}

# crlf FILE: the file with CR LF line ends, for Windows' Notepad.
crlf() { sed 's/\r*$/\r/' "$1"; }

# Linux: the Debian package, with the programs linked dynamically and
# hardened as Debian's policy asks.
cmake -S . -B "$work/linux" -DCMAKE_BUILD_TYPE=Release -DLJCHECK_TESTS=OFF -DLJCHECK_DIST=ON \
  -DLJCHECK_STATIC=OFF >/dev/null
cmake --build "$work/linux" -j "$jobs" --target ljcheck ljcheck-explain ljcheck-import ljcheck-grade ljcheck-exercises docs
v=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$work/linux/CPackConfig.cmake")
[ -n "$v" ] || { echo "make dist: no version in CPackConfig.cmake" >&2; exit 1; }
(cd "$work/linux" && cpack -G DEB -B "$work/linux/package" >/dev/null)
cp "$work/linux/package/ljcheck_${v}_"*.deb "$out/"

# Windows: each build in a folder that runs unpacked anywhere.
for arch in i686:x86 x86_64:x64; do
  build=$work/${arch%%:*}-windows
  name=ljcheck-$v-windows-${arch##*:}
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLJCHECK_TESTS=OFF -DLJCHECK_DIST=ON \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw.cmake -DMINGW_ARCH="${arch%%:*}" >/dev/null
  cmake --build "$build" -j "$jobs" --target ljcheck ljcheck-explain ljcheck-import ljcheck-grade ljcheck-exercises
  folder=$work/zip/$name
  rm -rf "$folder"
  mkdir -p "$folder/examples"
  cp "$build"/ljcheck.exe "$build"/ljcheck-explain.exe "$build"/ljcheck-import.exe "$build"/ljcheck-grade.exe "$build"/ljcheck-exercises.exe "$folder/"
  cp examples/* "$folder/examples/"
  if [ "${arch##*:}" = x86 ]; then
    bits="This is the 32-bit build: it runs on every Windows, 32-bit or 64-bit"
  else
    bits="This is the 64-bit build, for 64-bit Windows; the 32-bit build runs on any"
  fi
  sed -e "s/@VERSION@/$v/g" -e "s/@FOLDER@/$name/g" -e "s/@BITS@/$bits/g" \
    packaging/README-windows.txt | crlf /dev/stdin >"$folder/README.txt"
  crlf LICENSE >"$folder/LICENSE.txt"
  # Each program's manual page as text, and the manuals they share.
  mkdir -p "$folder/manual" "$folder/docs"
  for page in ljcheck ljcheck-explain ljcheck-import ljcheck-grade ljcheck-exercises; do
    groff -man -Tascii -P-c -P-b -P-u "$work/linux/man/$page.1" | crlf /dev/stdin >"$folder/manual/$page.txt"
  done
  for doc in docs/*.md; do
    crlf "$doc" >"$folder/docs/$(basename "$doc")"
  done
  zip_folder "$folder" "$out/$name.zip"
done

# The web page: the folder as a zip, and the whole page in one file.
NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B "$work/web" -DCMAKE_BUILD_TYPE=Release \
  -DLJCHECK_DIST=ON >/dev/null
NODE_PATH=/usr/share/nodejs cmake --build "$work/web" -j "$jobs"
folder=$work/zip/ljcheck-$v-web
rm -rf "$folder"
mkdir -p "$folder"
cp "$work/web/page"/* "$folder/"
cp LICENSE "$folder/LICENSE.txt"
zip_folder "$folder" "$out/ljcheck-$v-web.zip"
cp "$work/web/ljcheck.html" "$out/ljcheck-$v.html"

# The sources as committed.
git archive --format=tar --prefix="ljcheck-$v/" HEAD | gzip -9 -n >"$out/ljcheck-$v-src.tar.gz"

touch -d "@$SOURCE_DATE_EPOCH" "$out"/*
(cd "$out" && sha256sum -- * >SHA256SUMS)
echo "--- $out"
(cd "$out" && ls -l)
