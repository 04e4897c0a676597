// Which key the key-position practice asks for, and where it sits on the keyboard.
#include "tavomi/drills/keytable.h"

#include "shared/core/hangul/layoutkeys.h"

#include <array>
#include <optional>

namespace suite::tavomi {

const KeyTable& koreanTargets()
{
    static const KeyTable table{{
        {QStringLiteral("ㄱ"), 'R'}, {QStringLiteral("ㄴ"), 'S'}, {QStringLiteral("ㄷ"), 'E'},
        {QStringLiteral("ㄹ"), 'F'}, {QStringLiteral("ㅁ"), 'A'}, {QStringLiteral("ㅂ"), 'Q'},
        {QStringLiteral("ㅅ"), 'T'}, {QStringLiteral("ㅇ"), 'D'}, {QStringLiteral("ㅈ"), 'W'},
        {QStringLiteral("ㅊ"), 'C'}, {QStringLiteral("ㅌ"), 'X'}, {QStringLiteral("ㅋ"), 'Z'},
        {QStringLiteral("ㅍ"), 'V'}, {QStringLiteral("ㅎ"), 'G'}, {QStringLiteral("ㅛ"), 'Y'},
        {QStringLiteral("ㅕ"), 'U'}, {QStringLiteral("ㅑ"), 'I'}, {QStringLiteral("ㅐ"), 'O'},
        {QStringLiteral("ㅔ"), 'P'}, {QStringLiteral("ㅗ"), 'H'}, {QStringLiteral("ㅓ"), 'J'},
        {QStringLiteral("ㅏ"), 'K'}, {QStringLiteral("ㅣ"), 'L'}, {QStringLiteral("ㅠ"), 'B'},
        {QStringLiteral("ㅜ"), 'N'}, {QStringLiteral("ㅡ"), 'M'},
    }};
    return table;
}

const KeyTable& englishTargets()
{
    static const KeyTable table = [] {
        KeyTable letters(26);
        for (int i = 0; i < 26; ++i)
            letters[static_cast<size_t>(i)] = {QString(QChar('A' + i)), 'A' + i};
        return letters;
    }();
    return table;
}

namespace {

// The code a key down brings for a key of the board: its unshifted character's, a letter's in
// capitals (A = 65, ; = 59).
int keyCodeOf(char key)
{
    return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

// The character of the key a key down's code names; 0 for none of the board's printable keys.
char keyOfCode(int code)
{
    if (code >= 'A' && code <= 'Z')
        return char(code - 'A' + 'a');
    return code > ' ' && code < 127 ? char(code) : 0;
}

// The code of the same key unshifted, as the US board that the layouts' tables are keyed by has
// it: Shift+1 brings "!", which is the key 1 (letters bring their own code either way).
int unshiftedCode(int code)
{
    static const QByteArray shifted = "!@#$%^&*()_+{}|:\"<>?~";
    static const QByteArray plain = "1234567890-=[]\\;',./`";
    const qsizetype at = code > ' ' && code < 127 ? shifted.indexOf(char(code)) : -1;
    return at < 0 ? code : plain[at];
}

}  // namespace

const KeyTable& koreanTargets(KeyboardLayout layout)
{
    if (!layoutMapsEveryKey(layout))
        return koreanTargets();
    static std::array<std::optional<KeyTable>, 3> tables;
    std::optional<KeyTable>& table = tables[static_cast<size_t>(layout)];
    if (!table) {
        table.emplace();
        for (const LayoutKey& key : layoutJamoKeys(layout))
            table->push_back({layoutKeyName(layout, key), keyCodeOf(key.key)});
    }
    return *table;
}

bool hitsTarget(KeyboardLayout layout, const KeyTarget& target, int keyCode)
{
    if (keyCode == target.code)
        return true;
    if (!layoutMapsEveryKey(layout))
        return false;
    // Shift plays no part: a shifted digit or punctuation key is still its key.
    const int plain = unshiftedCode(keyCode);
    if (plain == target.code)
        return true;
    const char key = keyOfCode(plain);
    if (key == 0)
        return false;
    const LayoutKey typed = layoutKey(layout, key);
    return typed.role != JamoRole::Symbol && layoutKeyName(layout, typed) == target.text;
}

}  // namespace suite::tavomi
