#!/usr/bin/env bash
# Sets up this Debian 12 machine to run 32-bit programs, for the 32-bit
# checks (make test-windows, make test-32); run as root. The kernel here
# does not run i386 programs itself, so QEMU's user-mode emulator runs them
# through binfmt_misc. Debian 12's own QEMU (7.2) cannot run wine32, so the
# emulator is taken from bookworm-backports, from the mirror the machine
# already uses, and only that one file is kept. Safe to run again.
set -euo pipefail

qemu=/usr/local/lib/ljcheck/qemu-i386
binfmt=/proc/sys/fs/binfmt_misc

if [ ! -x "$qemu" ]; then
  uri=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  [ -n "$uri" ] || uri=$(awk '/^deb / {print $2; exit}' /etc/apt/sources.list)
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  mkdir -p "$tmp/lists/partial" "$tmp/cache/archives/partial"
  echo "deb $uri bookworm-backports main" >"$tmp/sources.list"
  apt=(apt-get -qq -o Dir::Etc::SourceList="$tmp/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$tmp/lists" -o Dir::Cache="$tmp/cache" -o APT::Sandbox::User=root)
  "${apt[@]}" update
  (cd "$tmp" && "${apt[@]}" download qemu-user/bookworm-backports)
  dpkg-deb --fsys-tarfile "$tmp"/qemu-user_*.deb | tar -x -C "$tmp" ./usr/bin/qemu-i386
  install -D -m 755 "$tmp/usr/bin/qemu-i386" "$qemu"
fi

# F: the kernel opens the emulator now, so it works in any mount namespace;
# P: a program keeps the argv[0] it was started with.
[ -e "$binfmt/register" ] || mount -t binfmt_misc binfmt_misc "$binfmt"
if [ -e "$binfmt/qemu-i386" ] && ! grep -qx "interpreter $qemu" "$binfmt/qemu-i386"; then
  echo -1 >"$binfmt/qemu-i386"
fi
if [ ! -e "$binfmt/qemu-i386" ]; then
  printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'\
':\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:'"$qemu"':FP' \
    >"$binfmt/register"
fi

need=()
for pkg in wine32:i386 wine64 g++-multilib libgtest-dev:i386; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  dpkg --add-architecture i386
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
