// Which key the key-position practice asks for, and where it sits on the keyboard.
#include "tavomi/drills/keytable.h"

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
        KeyTable letters;
        for (int i = 0; i < 26; ++i)
            letters[static_cast<size_t>(i)] = {QString(QChar('A' + i)), 'A' + i};
        return letters;
    }();
    return table;
}

}  // namespace suite::tavomi
