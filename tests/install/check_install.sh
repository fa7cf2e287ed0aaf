#!/usr/bin/env bash
# Checks an installation of the build tree as a distribution would make and use it.
#
#   check_install.sh BUILD_DIR SOURCE_DIR PREFIX
#
# 1. Installs into a staging folder (DESTDIR) under PREFIX and checks what the desktop and a
#    distribution expect: the desktop entry and the metainfo pass their validators, every icon
#    size is there at its size, the manual page formats without warnings, the licence and the
#    credits are installed, the animations are under share/ and found beside the program, and
#    nothing under share/ is a program. Then the uninstall target removes all of it, and nothing
#    is left but another program's file that was there before.
# 2. Installs under a prefix of its own, where the class libraries are registered machine-wide,
#    with this build tree's libraries registered for the (test's) user; the uninstallation
#    removes everything, the registry and the prefix folder included, and says how to remove
#    the user's registration.
set -u
# The installations here name their component: CMake then writes their list of files to
# install_manifest_Unspecified.txt, and the manifest of a real installation from this build
# tree (install_manifest.txt, perhaps root's) stays as it is.
install=(cmake --install "$1" --component Unspecified)
build=$(cd "$1" && pwd) source=$(cd "$2" && pwd) prefix=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A user of the test's own, so that no real registration is read or written.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config
mkdir -p "$HOME"
unset DESTDIR QUILLBY_MACHINE_REGISTRY QUILLBY_REGISTER_MACHINE SUDO_USER

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

for tool in desktop-file-validate appstreamcli groff; do
    command -v "$tool" > /dev/null || fail "$tool is not installed (scripts/debian-packages-tests.txt lists it)"
done
[ "$failures" -eq 0 ] || exit 1

# The width and height in a PNG file's header, "W H".
png_size() {
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return 1
    local bytes
    bytes=($(od -An -tu1 -j16 -N8 "$1"))
    echo "$(((bytes[0] << 24) + (bytes[1] << 16) + (bytes[2] << 8) + bytes[3])) $(((bytes[4] << 24) + (bytes[5] << 16) + (bytes[6] << 8) + bytes[7]))"
}

is_elf() {
    [ "$(head -c 4 "$1" | od -An -tx1 | tr -d ' \n')" = 7f454c46 ]
}

records_count() {
    find "$build/installed" -name '*.txt' 2> /dev/null | wc -l
}

# ---------------------------------------------------------------------------------------------
# 1. The staged installation.
stage=$work/stage
root=$stage$prefix
# Another program's desktop entry in a folder both share: it and its folder stay.
mkdir -p "$root/share/applications"
echo "[Desktop Entry]" > "$root/share/applications/other.desktop"
records_before=$(records_count)

if ! DESTDIR=$stage "${install[@]}" > "$work/install.log" 2>&1; then
    cat "$work/install.log"
    fail "the staged installation failed"
fi
[ "$(records_count)" -eq $((records_before + 1)) ] || fail "the installation left no note for its uninstallation"

# The desktop entry.
desktop=$root/share/applications/quillby.desktop
if [ -f "$desktop" ]; then
    output=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
    [ -z "$output" ] || fail "desktop-file-validate: $output"
    for key in 'Name' 'Name\[ko\]' 'Comment' 'Comment\[ko\]' 'Keywords' 'Exec' 'Icon'; do
        grep -q "^$key=." "$desktop" || fail "the desktop entry has no $key"
    done
    grep -qx 'Icon=quillby' "$desktop" || fail "the desktop entry names another icon"
    grep -qx 'Exec=quillby' "$desktop" || fail "the desktop entry starts another command"
else
    fail "no desktop entry at $desktop"
fi

# The metainfo.
metainfo=$root/share/metainfo/org.example.quillby.metainfo.xml
if [ -f "$metainfo" ]; then
    output=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate failed: $output"
    ! grep -q '^[EW]:' <<< "$output" || fail "appstreamcli validate: $output"
    for pattern in '<summary xml:lang="ko">' '<p xml:lang="ko">' '<content_rating type="oars-1.1"' \
                   '<launchable type="desktop-id">quillby.desktop</launchable>' \
                   '<project_license>GPL-3.0-or-later</project_license>'; do
        grep -qF "$pattern" "$metainfo" || fail "the metainfo lacks $pattern"
    done
else
    fail "no metainfo at $metainfo"
fi

# The icons: each size of the theme at its size, the scalable one without text, nothing else.
icons=$root/share/icons/hicolor
for size in 16 22 24 32 48 64 128 256 512; do
    icon=$icons/${size}x$size/apps/quillby.png
    if [ ! -f "$icon" ]; then
        fail "no $size pixel icon"
    elif [ "$(png_size "$icon")" != "$size $size" ]; then
        fail "the $size pixel icon is $(png_size "$icon" || echo "no PNG")"
    fi
done
svg=$icons/scalable/apps/quillby.svg
if [ ! -f "$svg" ]; then
    fail "no scalable icon"
else
    grep -q '<svg' "$svg" || fail "the scalable icon is no SVG"
    ! grep -q '<text' "$svg" || fail "the scalable icon holds text, drawn differently without its font"
fi
found_sizes=$(cd "$icons" 2> /dev/null && ls | sort | tr '\n' ' ')
[ "$found_sizes" = "128x128 16x16 22x22 24x24 256x256 32x32 48x48 512x512 64x64 scalable " ] ||
    fail "the icon theme folders are: $found_sizes"

# The manual page: formats without a warning, with this prefix's paths.
manual=$root/share/man/man1/quillby.1
if [ -f "$manual" ]; then
    output=$(groff -man -ww -z "$manual" 2>&1)
    [ -z "$output" ] || fail "groff warns about the manual page: $output"
    ! grep -q '@[A-Z_]*@' "$manual" || fail "the manual page holds unreplaced placeholders"
    for text in "$prefix/share/quillby/registry.reg" liblangtext.so libsizeguard.so regsvr; do
        grep -qF -- "$text" "$manual" || fail "the manual page does not mention $text"
    done
else
    fail "no manual page at $manual"
fi

# The licence, the credits and the read-me.
doc=$root/share/doc/quillby
cmp -s "$doc/LICENSE" "$source/LICENSE" || fail "the licence is not installed as $doc/LICENSE"
cmp -s "$doc/CREDITS" "$source/resources/CREDITS" || fail "the credits are not installed as $doc/CREDITS"
cmp -s "$doc/README.md" "$source/README.md" || fail "the read-me is not installed as $doc/README.md"

# The program's folder: the program, its libraries and regsvr, all of them machine code, and the
# link to the animations under share/.
program=$root/lib/quillby
for file in quillby regsvr liblangtext.so libsizeguard.so libqbyplatform.so libqbysoundsdl.so; do
    [ -f "$program/$file" ] || fail "$file is not installed in $program"
done
while IFS= read -r -d '' file; do
    is_elf "$file" || fail "$file is not a program or library"
done < <(find "$program" -type f -print0)
[ -x "$root/bin/quillby" ] || fail "no launcher at $root/bin/quillby"
animations=$root/share/quillby/Animations
wanted=$(find "$source/resources/Animations" -name '*.gif' | wc -l)
[ "$(find "$animations" -name '*.gif' | wc -l)" -eq "$wanted" ] || fail "not all $wanted animations are in $animations"
[ -L "$program/Animations" ] || fail "no link to the animations beside the program"
[ "$(readlink -f "$program/Animations")" = "$(readlink -f "$animations")" ] || fail "the link beside the program does not lead to $animations"
[ -f "$program/Animations/A ucase chr.gif" ] || fail "an animation is not found beside the program"
while IFS= read -r -d '' file; do
    ! is_elf "$file" || fail "$file under share/ is machine code"
done < <(find "$root/share" -type f -print0)

# Uninstalled, nothing is left but the other program's file and its folders.
if ! DESTDIR=$stage cmake --build "$build" --target uninstall > "$work/uninstall.log" 2>&1; then
    cat "$work/uninstall.log"
    fail "the uninstall target failed"
fi
left=$(cd "$stage" && find . -mindepth 1 | sort)
expected=$(cd "$stage" && p=.$prefix/share/applications/other.desktop
           while [ "$p" != . ]; do echo "$p"; p=$(dirname "$p"); done | sort)
[ "$left" = "$expected" ] || fail "left after the uninstallation: $(comm -23 <(echo "$left") <(echo "$expected") | tr '\n' ' ')"
[ "$(records_count)" -eq "$records_before" ] || fail "the uninstallation kept its note"

# ---------------------------------------------------------------------------------------------
# 2. Under a prefix of its own, registered machine-wide; this build tree registered for the user.
"$build/regsvr" "$build/langtext/liblangtext.so" > /dev/null || fail "registering the build tree's Langtext failed"
own=$work/prefix
if ! "${install[@]}" --prefix "$own" > "$work/install2.log" 2>&1; then
    cat "$work/install2.log"
    fail "the installation under $own failed"
fi
registry=$own/share/quillby/registry.reg
for library in liblangtext.so libsizeguard.so; do
    grep -qF "\"$own/lib/quillby/$library\"" "$registry" 2> /dev/null || fail "$library is not registered in $registry"
done
"$own/lib/quillby/regsvr" > /dev/null 2>&1
[ $? -eq 2 ] || fail "the installed regsvr does not run (its libraries not found beside it?)"
# A copy the registry keeps of a damaged file.
touch "$registry.corrupt-1700000000"
if ! output=$(cmake -D "QUILLBY_PREFIX=$own" -P "$build/uninstall.cmake" 2>&1); then
    echo "$output"
    fail "uninstalling from $own failed"
fi
[ ! -e "$own" ] || fail "left after the uninstallation: $(cd "$own" && find . -mindepth 1 | tr '\n' ' ')"
grep -qF "$build/regsvr -u $build/langtext/liblangtext.so" <<< "$output" ||
    fail "the uninstallation does not say how to remove the user's registration of the build tree: $output"

[ "$failures" -eq 0 ] || exit 1
echo "installed, checked and uninstalled under $prefix (staged) and $own"
