#!/usr/bin/env bash
# Every project header is included by its path from the top of the tree ("tavomi/war/form7.h",
# "kairel/form1.h"), so a name says which file it is wherever it stands: several folders hold a
# form1.h. Allowed besides: the build's generated places ("places/…") and moc output ("….moc").
# Prints each include that breaks the rule, with its file and line, and fails if there is one.
set -euo pipefail
root=${1:?usage: includes_from_root.sh SOURCE_ROOT}
cd "$root"
status=0
while IFS=: read -r file line text; do
    name=${text#*\"}
    name=${name%%\"*}
    case $name in
        places/*|*.moc) continue ;;
    esac
    if [[ ! -f $name ]]; then
        echo "$file:$line: #include \"$name\" is not a path from the top of the tree" >&2
        status=1
    fi
done < <(find shared tavomi kairel portavo tools tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) \
              -not -path '*/build*' -print0 | xargs -0 grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' || true)
exit $status
