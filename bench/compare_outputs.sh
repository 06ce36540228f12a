#!/bin/bash
# Runs every windowless dump of every document in a folder tree and takes
# window pictures of a few files with two viewer builds, then compares what
# they wrote byte for byte. For architecture changes whose outputs must not
# move.
#   bench/compare_outputs.sh OLD_BIN_DIR NEW_BIN_DIR DOC_ROOT OUT_DIR [SHOT_FILE ...]
# Needs a display for the pictures: QT_QPA_PLATFORM=offscreen or DISPLAY.
set -u
old=$1 new=$2 root=$3 out=$4
shift 4
pages=${COMPARE_MAX_PAGES:-3}
rm -rf "$out"; mkdir -p "$out/old" "$out/new"

run_all() {
    local bin=$1 dest=$2 file name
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
        timeout 60 "$bin/GlimraSettings" --viewer --file "$file" --preview-only --screenshot-delay 4000 \
            --screenshot "$dest/$name.png" >/dev/null 2>&1
    done
}

run_all "$old" "$out/old" "$@"
run_all "$new" "$out/new" "$@"
# Log lines carry times and process ids; error texts on stderr are compared
# without them.
status=0
for a in $(cd "$out/old" && find . -type f | sort); do
    b="$out/new/$a"
    if [[ $a == *.err ]]; then
        if ! diff -q <(grep -v '^\[\|elapsed\|ms\b' "$out/old/$a") <(grep -v '^\[\|elapsed\|ms\b' "$b") >/dev/null 2>&1; then
            echo "DIFFERS $a"; status=1
        fi
    elif ! cmp -s "$out/old/$a" "$b"; then
        echo "DIFFERS $a"; status=1
    fi
done
for b in $(cd "$out/new" && find . -type f | sort); do
    [[ -e $out/old/$b ]] || { echo "ONLY NEW $b"; status=1; }
done
echo "compared $(cd "$out/old" && find . -type f | wc -l) outputs, status $status"
exit $status
