#!/usr/bin/env bash
# Checks Swatchcraft as an installed desktop application with the freedesktop and Debian tools:
# the desktop entry, the AppStream data, the file types (recognised on a sample of each), the
# manual pages (and that swatchcraft-cli --help and its page agree), the bash completion, an
# install into a temporary DESTDIR, and the Debian package (contents, dependencies, lintian).
# Builds the release preset (build/release) first. Any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j6 >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
# Runs a validator; it passes only when it succeeds and prints nothing but what `quiet` allows.
clean() {
  local what=$1 quiet=$2 out
  shift 2
  if out=$("$@" 2>&1) && [ -z "$(grep -Ev "$quiet" <<<"$out" || true)" ]; then pass "$what"
  else fail "$what"; echo "$out" >&2; fi
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
id=$(grep -o 'set(SWATCHCRAFT_APP_ID [^)]*' packaging/CMakeLists.txt | cut -d' ' -f2)
echo "== Swatchcraft $version, id $id"

# --- install into a temporary DESTDIR
root="$scratch/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
(cd "$root" && find usr -type f | sed 's|^|/|' | sort) >"$scratch/installed"
for f in bin/swatchcraft bin/swatchcraft-cli \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" "share/mime/packages/$id.xml" \
         share/man/man1/swatchcraft.1.gz share/man/man1/swatchcraft-cli.1.gz \
         share/bash-completion/completions/swatchcraft-cli \
         share/doc/swatchcraft/copyright share/doc/swatchcraft/changelog.gz \
         "share/icons/hicolor/scalable/apps/$id.svg" \
         $(for s in 16 24 32 48 64 128 256; do echo "share/icons/hicolor/${s}x${s}/apps/$id.png"; done); do
  [ -s "$root/usr/$f" ] || fail "installed: /usr/$f is missing"
done
for s in 16 24 32 48 64 128 256; do
  size=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${s}x${s}/apps/$id.png")
  [ "$size" = "${s}x${s}" ] || fail "icon ${s}x${s} is $size"
done
xmllint --noout "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "the SVG icon is not well-formed XML"
cli="$root/usr/bin/swatchcraft-cli"
[ "$("$cli" --version)" = "swatchcraft-cli $version" ] || fail "installed swatchcraft-cli --version: $("$cli" --version)"
pass "install into DESTDIR: every file there, swatchcraft-cli --version says $version"

# --- validators
share="$root/usr/share"
clean "desktop-file-validate" '^$' desktop-file-validate "$share/applications/$id.desktop"
clean "appstreamcli validate --no-net" '^$|^✔ Validation was successful' \
  appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
for page in swatchcraft swatchcraft-cli; do
  clean "mandoc -Tlint $page.1" '^$' mandoc -Tlint "$share/man/man1/$page.1.gz"
done

# --- one version everywhere
grep -q "<release version=\"$version\"" "$share/metainfo/$id.metainfo.xml" || fail "AppStream release is not $version"
for page in swatchcraft swatchcraft-cli; do
  zcat "$share/man/man1/$page.1.gz" | grep -q "^\.TH .* \"Swatchcraft $version\"" || fail "$page.1 does not carry $version"
done
zcat "$share/doc/swatchcraft/changelog.gz" | head -n 1 | grep -qF "swatchcraft ($version)" || fail "changelog is not $version"

# --- swatchcraft-cli --help and its page agree: every command and option of the help is in the page
page_text=$(mandoc -Tutf8 "$share/man/man1/swatchcraft-cli.1.gz" | col -b)
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p' | awk '!seen[$0]++')
[ -n "$commands" ] || fail "no commands found in swatchcraft-cli --help"
for command in $commands; do
  grep -Eq "^ {7}$command( |$)" <<<"$page_text" || fail "command '$command' of --help has no entry in swatchcraft-cli.1"
  grep -Fq "swatchcraft-cli $command" <<<"$page_text" || fail "command '$command' is not in the page's synopsis"
  [ "$command" = help ] && continue
  for option in $("$cli" help "$command" | sed -n '/^$/q; p' | grep -oE -- '(^|[ []) *-[-a-z]+' | tr -d ' ['); do
    grep -Fq -- "$option" <<<"$page_text" || fail "option '$option' of '$command' is not in swatchcraft-cli.1"
  done
done
for option in $("$cli" --help | sed -n '/^Options:/,/^$/p' | grep -oE -- '(^| )-[-a-z]+' | tr -d ' '); do
  grep -Fq -- "$option" <<<"$page_text" || fail "option '$option' of --help is not in swatchcraft-cli.1"
done
pass "swatchcraft-cli.1 names every command and option of --help ($(echo $commands))"

# --- bash completion offers the commands and the options of a command
completion=$(bash -c '
  source "$1"
  complete_words() { COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMPREPLY=(); _swatchcraft_cli; echo "${COMPREPLY[*]}"; }
  complete_words "$2" ""
  complete_words "$2" export --s
  complete_words "$2" export x.dll --slot ""
  complete_words "$2" check x.dll --vision ""
  complete_words "$2" fix x.dll --change ""' _ "$share/bash-completion/completions/swatchcraft-cli" "$cli")
[ "$(sed -n 1p <<<"$completion")" = "$(echo $commands) --help --version" ] || fail "completion of commands: $(sed -n 1p <<<"$completion")"
[ "$(sed -n 2p <<<"$completion")" = "--search --slot" ] || fail "completion of export options: $(sed -n 2p <<<"$completion")"
[ "$(sed -n 3p <<<"$completion")" = "1 2 3 4 5 6 7 8 9" ] || fail "completion of --slot: $(sed -n 3p <<<"$completion")"
[ "$(sed -n 4p <<<"$completion")" = "normal protan deutan tritan achroma" ] ||
  fail "completion of --vision: $(sed -n 4p <<<"$completion")"
[ "$(sed -n 5p <<<"$completion")" = "D6 FF F4 E5 E9 EF ED" ] || fail "completion of fix --change: $(sed -n 5p <<<"$completion")"
pass "bash completion"

# --- file types: the installed shared-mime-info package recognises a sample of each type
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database"
"$build/bin/swatchcraft-cli" export "$build/demo/demo-palettes.dll" --slot 1 -o "$scratch/written-by-us.pal"
printf 'plain words\n' >"$scratch/notes.txt"
# The real-world corpus, as the tests find it (see SWATCHCRAFT_FIXTURES_DIR in CONTRIBUTING.md).
fixtures=${SWATCHCRAFT_FIXTURES_DIR:-../shared/fixtures}
samples=(
  "$scratch/written-by-us.pal application/x-jasc-palette"
  "$scratch/notes.txt text/plain"
)
if [ -d "$fixtures/formats" ]; then
  samples+=(
    "$fixtures/formats/cpc_paintshoppro_DB16.pal application/x-jasc-palette"
    "$fixtures/formats/cpc_paintshoppro_atari-800xl-palette.psppalette application/x-jasc-palette"
    "$fixtures/formats/cpc_gimp_Caramel.gpl application/x-gimp-palette"
    "$fixtures/formats/cpc_gimp_atari-800xl-palette.gpl application/x-gimp-palette"
    "$fixtures/formats/cpc_riff_sample.pal application/x-riff-palette"
    "$fixtures/formats/cpc_act_16pal_v20.act application/x-adobe-color-table"
    "$fixtures/formats/cpc_ase_control.ase application/x-adobe-swatch-exchange"
    "$fixtures/formats/cpc_aco_Zeldman-v1.aco application/x-adobe-color-swatch"
    "$fixtures/formats/cpc_paintnet_Paint_NET.txt application/x-paintnet-palette"
    "$fixtures/formats/cpc_paintnet_eb-gb-strawberry-flavour.txt application/x-paintnet-palette"
    "$fixtures/formats/cpc_hex_pear36.hex application/x-hex-palette"
  )
else
  echo "skipped: the palette files of other programs ($fixtures/formats is absent; set SWATCHCRAFT_FIXTURES_DIR)"
fi
declared=$(grep -o '<mime-type type="[^"]*"' packaging/mime-types.xml | cut -d'"' -f2 | sort)
seen=$(for s in "${samples[@]}"; do echo "${s##* }"; done | sort -u)
if [ -d "$fixtures/formats" ] && [ -n "$(comm -23 <(echo "$declared") <(echo "$seen"))" ]; then
  fail "declared types without a sample: $(comm -23 <(echo "$declared") <(echo "$seen") | tr '\n' ' ')"
fi
# GNOME's lookup (gio) and the generic one (File::MimeInfo), both through xdg-mime.
for desktop in GNOME X-Generic; do
  for s in "${samples[@]}"; do
    file=${s% *} expected=${s##* }
    got=$(XDG_CURRENT_DESKTOP=$desktop XDG_DATA_DIRS="$share:/usr/share" xdg-mime query filetype "$file")
    [ "$got" = "$expected" ] || fail "xdg-mime ($desktop): $(basename "$file") is $got, not $expected"
  done
  # A palette DLL is a DLL like any other: none of our types.
  got=$(XDG_CURRENT_DESKTOP=$desktop XDG_DATA_DIRS="$share:/usr/share" xdg-mime query filetype "$build/demo/demo-palettes.dll")
  grep -qxF "$got" <<<"$declared" && fail "xdg-mime ($desktop): a .dll is claimed as $got"
done
pass "file types: ${#samples[@]} samples recognised by gio and File::MimeInfo; .dll and .txt left alone"

# --- the Debian package
rm -f "$build"/swatchcraft_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$build/swatchcraft_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "cpack made no $deb"
info=$(dpkg-deb --info "$deb")
for field in "Package: swatchcraft" "Version: $version" "Section: graphics" "Homepage: " "Maintainer: " \
             "Depends: .*libqt6widgets6" "Description: "; do
  grep -Eq "^ $field" <<<"$info" || fail "package control lacks '$field'"
done
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|')
sort <<<"$contents" | grep -v '/$' >"$scratch/packaged"
diff -u "$scratch/installed" "$scratch/packaged" >&2 || fail "the package holds other files than the install"
echo "$info" | sed -n 's/^ \(Depends: .*\)/  \1/p'
# lintian: no errors and no warnings; its informational tags are listed in the README.
lint=$(lintian "$deb" 2>&1 | grep -v '^running with root privileges' || true)
[ -z "$lint" ] || { fail "lintian"; echo "$lint" >&2; }
pass "cpack -G DEB: $(basename "$deb"), $(wc -l <"$scratch/packaged") files, lintian clean"

if [ "$failures" -ne 0 ]; then
  echo "desktop checks failed: $failures finding(s)" >&2
  exit 1
fi
echo "Desktop checks passed."
