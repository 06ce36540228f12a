#!/bin/bash
# Runs every windowless dump of every document under a folder and takes
# window pictures of a few files with one viewer build, or compares two such
# runs byte for byte.
#   compare_outputs.sh run BIN_DIR DOC_ROOT OUT_DIR [SHOT_FILE ...]
#   compare_outputs.sh compare OLD_OUT NEW_OUT
# The pictures need QT_QPA_PLATFORM=offscreen or a DISPLAY.
set -u
mode=$1; shift
if [[ $mode == run ]]; then
    bin=$1 root=$2 dest=$3; shift 3
    pages=${COMPARE_MAX_PAGES:-3}
    rm -rf "$dest"; mkdir -p "$dest"
    while IFS= read -r -d '' file; do
        name=$(echo "${file#$root/}" | tr '/ ' '__')
        for dump in --dump-model --dump-model-html --dump-html --dump-docmodel; do
            timeout 120 "$bin/GlimraSettings" --viewer --file "$file" "$dump" "$dest/$name$dump.out" \
                >/dev/null 2>"$dest/$name$dump.err"
            echo "rc=$?" >>"$dest/$name$dump.err"
        done
        timeout 120 "$bin/GlimraSettings" --viewer --file "$file" --dump-format >"$dest/$name.format" 2>/dev/null
        mkdir -p "$dest/$name.pages"
        GLIMRA_OFFICE_DUMP_MAX_PAGES=$pages timeout 300 "$bin/GlimraSettings" --viewer --file "$file" \
            --dump-office-pages "$dest/$name.pages" >/dev/null 2>"$dest/$name.pages.err"
        echo "rc=$?" >>"$dest/$name.pages.err"
    done < <(find "$root" -type f \( -iname '*.doc' -o -iname '*.docx' -o -iname '*.epub' -o -iname '*.odt' \
        -o -iname '*.ppt' -o -iname '*.pptx' -o -iname '*.rtf' -o -iname '*.xls' -o -iname '*.xlsx' \) \
        -not -path '*/ref/*' -print0 | sort -z)
    for file in "$@"; do
        name=$(basename "$file")
        timeout 60 "$bin/GlimraSettings" --viewer --file "$file" --preview-only --screenshot-delay 5000 \
            --screenshot "$dest/$name.png" >/dev/null 2>&1
        echo "rc=$?" >"$dest/$name.png.rc"
    done
    exit 0
fi
old=$1 new=$2 status=0
pixels=$(dirname "$0")/png_pixels.py
for a in $(cd "$old" && find . -type f | sort); do
    if [[ $a == *.err ]]; then
        # Log lines on standard error carry times; the texts must match.
        diff -q <(grep -v '^\[' "$old/$a" | sed 's/[0-9]\+ms//g') <(grep -v '^\[' "$new/$a" | sed 's/[0-9]\+ms//g') \
            >/dev/null 2>&1 || { echo "DIFFERS $a"; status=1; }
    elif ! cmp -s "$old/$a" "$new/$a"; then
        # Pages may be encoded anew (another zlib level): their pixels must match.
        if [[ $a == *.png ]] && [[ $(python3 "$pixels" "$old/$a" | cut -d' ' -f1) == \
            $(python3 "$pixels" "$new/$a" | cut -d' ' -f1) ]]; then
            continue
        fi
        echo "DIFFERS $a"; status=1
    fi
done
for b in $(cd "$new" && find . -type f | sort); do
    [[ -e $old/$b ]] || { echo "ONLY NEW $b"; status=1; }
done
echo "compared $(cd "$old" && find . -type f | wc -l) outputs, status $status"
exit $status
