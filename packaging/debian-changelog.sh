#!/usr/bin/env bash
# Writes CHANGELOG.md as the Debian changelog that a package's
# changelog.gz must be: one entry per "## VERSION (YYYY-MM-DD)" heading, its
# items as "*" lines, compressed as Debian's policy asks. An "(unreleased)"
# version is dated by SOURCE_DATE_EPOCH, else now.
# Usage: packaging/debian-changelog.sh CHANGELOG.md "NAME <EMAIL>" OUT.gz
set -euo pipefail
maintainer=$2
out=$3
awk -v maintainer="$maintainer" -v epoch="${SOURCE_DATE_EPOCH:-}" '
function trailer() {
  if (version == "") return
  if (day == "unreleased") {
    cmd = epoch != "" ? "date -u -R -d @" epoch : "date -u -R"
  } else {
    cmd = "date -u -R -d " day
  }
  cmd | getline when
  close(cmd)
  printf "\n -- %s  %s\n", maintainer, when
}
/^## / {
  trailer()
  if (version != "") print ""
  if (!match($0, /^## [0-9][0-9.]* \((unreleased|[0-9]+-[0-9]+-[0-9]+)\)$/)) {
    print "CHANGELOG.md: a version heading is \"## 1.2.3 (YYYY-MM-DD)\": " $0 > "/dev/stderr"
    exit 1
  }
  version = $2
  day = substr($3, 2, length($3) - 2)
  printf "ljcheck (%s) %s; urgency=medium\n\n", version, day == "unreleased" ? "UNRELEASED" : "unstable"
  next
}
version == "" || /^[[:space:]]*$/ { next }
/^- / { print "  * " substr($0, 3); next }
/^  / { print "    " substr($0, 3); next }
{ print "  " $0 }
END { trailer() }
' "$1" | gzip -9 -n >"$out.tmp"
mv "$out.tmp" "$out"
