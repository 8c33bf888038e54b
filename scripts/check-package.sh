#!/usr/bin/env bash
# Makes the Debian package and checks it as a user's machine meets it: the validators of the menu
# entry, the AppStream description and the package itself, then the package unpacked into a fresh
# root folder, where the menu entry must find its program and icons, and the program must run on a
# virtual display (tests/e2e/installed-program.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
"$PWD/scripts/install-deps.sh" desktop-file-utils appstream lintian
deb=$(scripts/package.sh | tail -n 1)
build="${KES_BUILD_DIR:-build}"
cmake --build "$build" --target kes_keytarget kes_xshot kes_wmready

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

echo "== $(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Package Version Section Maintainer Depends Recommends Installed-Size
# Every dependency must be one the archive can satisfy on a machine like this.
apt-get install --simulate --no-install-recommends "$deb" >"$root.simulate" 2>&1 ||
  { cat "$root.simulate"; rm -f "$root.simulate"; fail "the package's dependencies cannot be installed"; }
rm -f "$root.simulate"
dpkg-deb --extract "$deb" "$root"

entry=$(echo "$root"/usr/share/applications/*.desktop)
echo "== desktop-file-validate"
report=$(desktop-file-validate "$entry") || { echo "$report"; fail "the menu entry is not valid"; }
echo "${report:-$(basename "$entry"): no errors, no warnings, no hints}"
echo "== appstreamcli validate"
# Offline: the home page and the screenshot are on the project's web site.
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
echo "== lintian"
lintian --fail-on error "$deb"

key() { sed -n "s/^$1=//p" "$entry"; }
program="$root/usr/bin/$(key Exec)"
[ -x "$program" ] || fail "the menu entry's Exec=$(key Exec) is not in /usr/bin"
for size in 16 32 48 256; do
  icon="$root/usr/share/icons/hicolor/${size}x$size/apps/$(key Icon).png"
  [[ $(file "$icon") == *"PNG image data, $size x $size,"* ]] || fail "no $size x $size icon $icon"
done
[[ $(file "$root/usr/share/icons/hicolor/scalable/apps/$(key Icon).svg") == *"SVG"* ]] || fail "no scalable icon"

# The program finds its own libraries in the package, never in the build folder.
[[ $(readelf --dynamic "$program") == *"(RUNPATH)"*"[\$ORIGIN/../lib/"* ]] || fail "the program's RUNPATH is not relative"
if grep -rl --binary-files=binary "$PWD" "$root" >/dev/null; then fail "a file refers to the build folder"; fi
libraries=$(ldd "$program")
if grep -q "not found" <<<"$libraries"; then echo "$libraries"; fail "a library is missing"; fi
for library in libplatform.so libwinhook.so; do
  grep -q "$library => $root/" <<<"$libraries" || fail "$library is not loaded from the package"
done

echo "== the installed program on a virtual display"
tests/e2e/run-e2e.sh tests/e2e/installed-program.sh "$program" "$entry" \
  "$build/tests/e2e/kes_keytarget" "$build/tests/e2e/kes_xshot" "$build/package/e2e-artifacts"
echo "check-package: $(basename "$deb") passed"
