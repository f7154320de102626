#!/usr/bin/env bash
# Builds the Debian package from the build folder, as the README says (cpack -G DEB), into a
# temporary folder, and has lintian check it: any error or warning fails.
# Skipped (exit 77) where lintian or Debian's packaging tools are missing.
# Usage: check-debian-package.sh BUILD_DIR
set -euo pipefail
build_dir="$1"
for tool in lintian dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: bash scripts/install-deps.sh"
        exit 77
    fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; exit 1; }
debs=("$out"/tornavela_*.deb)
[ -f "${debs[0]}" ] || { cat "$out/cpack.log"; echo "cpack made no package"; exit 1; }

# lintian says it should not run as root, and runs all the same.
lintian --fail-on error,warning "${debs[0]}" 2> >(grep -v 'running with root privileges' >&2)
echo "lintian: no error, no warning on $(basename "${debs[0]}")"
