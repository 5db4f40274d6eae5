#!/usr/bin/env bash
# Fails when an include breaks the layering: platform/ includes a game folder, anything but
# app/ includes scenes/, or folders include each other in a loop (two game folders both
# ways, or a longer ring). Reads the #include "..." lines of src/ only.
set -euo pipefail
cd "$(dirname "$0")/../src"

folder_of() { # path below src/ -> its folder (platform/<service> counts as its own)
    case $1 in
    platform/*) echo "$1" | cut -d/ -f1-2 ;;
    *) echo "$1" | cut -d/ -f1 ;;
    esac
}

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
status=0
while IFS= read -r -d '' file; do
    from=$(folder_of "${file#./}")
    while IFS= read -r inc; do
        to=$(folder_of "$inc")
        [ "$from" = "$to" ] && continue
        [ -d "$to" ] || continue # a library header, not one of ours
        echo "$from $to" >>"$edges"
        if [[ $from == platform/* && $to != platform/* ]]; then
            echo "layers: ${file#./} (platform) includes the game folder $to: $inc"
            status=1
        fi
        if [ "$to" = scenes ] && [ "$from" != app ]; then
            echo "layers: ${file#./} includes scene data: $inc"
            status=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

# tsort reports every loop in the folder graph on standard error.
if ! loops=$(sort -u "$edges" | tsort 2>&1 >/dev/null) || [ -n "$loops" ]; then
    echo "layers: folders include each other in a loop:"
    echo "$loops" | sed 's/^/  /'
    status=1
fi
[ $status -eq 0 ] && echo "layers: ok ($(sort -u "$edges" | wc -l) folder dependencies)"
exit $status
