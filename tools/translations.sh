#!/usr/bin/env bash
# The translations' sources, res/translations/*.ts, from the program's sources.
#   tools/translations.sh update   brings each .ts up to date (new texts come unfinished)
#   tools/translations.sh check    fails when a .ts lacks a text or keeps one no longer used
# English translates the window's texts (written in Russian: AfxTranslate, AFX_TEXT_NOOP,
# AFX_TRANSLATE_NOOP); Russian translates the terminal's (written in English:
# AfxTerminalText, AFX_TERMINAL_NOOP).
set -euo pipefail
cd "$(dirname "$0")/.."
# Qt 6's own lupdate, from Qt's folder of tools: the lupdate on the PATH may be qtchooser's,
# which runs Qt 5's or fails where only its chooser is left.
lupdate="$(qmake6 -query QT_INSTALL_BINS 2>/dev/null || echo /usr/lib/qt6/bin)/lupdate"
mode=${1:-check}

# lupdate LANGUAGE SOURCE-LANGUAGE ALIASES TS
run() {
    "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h \
        -source-language "$2" -target-language "$1" -tr-function-alias "$3" src res -ts "$4"
}
status=0
for language in en ru; do
    ts=res/translations/treeview_$language.ts
    case $language in
    en) from=ru_RU aliases="translate=AfxTranslate,QT_TRANSLATE_NOOP=AFX_TEXT_NOOP,QT_TRANSLATE_NOOP+=AFX_TRANSLATE_NOOP" ;;
    ru) from=en aliases="translate=AfxTerminalText,QT_TRANSLATE_NOOP=AFX_TERMINAL_NOOP" ;;
    esac
    if [ "$mode" = update ]; then
        run "$language" "$from" "$aliases" "$ts"
        continue
    fi
    copy=$(mktemp --suffix=.ts)
    cp "$ts" "$copy"
    run "$language" "$from" "$aliases" "$copy"
    if ! cmp -s "$ts" "$copy" || grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"' "$copy"; then
        echo "translations: $ts is not up to date with the sources:" >&2
        diff "$ts" "$copy" >&2 || true
        status=1
    fi
    rm -f "$copy"
done
[ "$status" -eq 0 ] && [ "$mode" = check ] && echo "translations: ok"
exit "$status"
