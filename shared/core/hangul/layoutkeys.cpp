/*
 * Asks libhangul what a single key types by feeding the key to a fresh input context and reading
 * back its preedit or commit string and which jamo slot it filled. The key list walks the board
 * rows through that query and drops repeats of the same jamo and role. layoutKeyName adds the 초성
 * or 종성 label on three-set layouts.
 */
#include "shared/core/hangul/layoutkeys.h"

#include <hangul.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace suite {

namespace {

// libhangul strings end with a 0; the length is counted so fromUcs4 gets an exact size.
QString fromUcs(const ucschar* text)
{
    qsizetype length = 0;
    while (text[length] != 0)
        ++length;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(text), length);
}

bool isLetter(char key)
{
    return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z');
}

}  // namespace

LayoutKey layoutKey(KeyboardLayout layout, char key)
{
    LayoutKey result;
    result.key = key;
    // With a signed char, bytes above 127 are negative and caught by the first test; these keys
    // keep role Symbol and an empty jamo.
    if (key <= ' ' || key >= 127)
        return result;
    // A new context for each key, so no earlier key's composition changes what this one types; the
    // deleter frees it on every return.
    const std::unique_ptr<HangulInputContext, decltype(&hangul_ic_delete)> context(
        hangul_ic_new(keyboardLayoutInfo(layout).id), &hangul_ic_delete);
    if (!hangul_ic_process(context.get(), key)) {
        result.jamo = QString(QChar(key));  // not a key of the layout: it types itself
        return result;
    }
    const QString preedit = fromUcs(hangul_ic_get_preedit_string(context.get()));
    // A key that commits at once, such as a three-set digit or symbol, leaves no preedit; its
    // commit string is the result and its role stays Symbol.
    if (preedit.isEmpty()) {
        result.jamo = fromUcs(hangul_ic_get_commit_string(context.get()));
        return result;
    }
    result.jamo = preedit;
    // One key fills only one slot, so checking final, then vowel, then initial picks that slot.
    if (hangul_ic_has_jongseong(context.get()))
        result.role = JamoRole::Final;
    else if (hangul_ic_has_jungseong(context.get()))
        result.role = JamoRole::Vowel;
    else
        result.role = JamoRole::Initial;
    return result;
}

QString layoutKeyName(KeyboardLayout layout, const LayoutKey& key)
{
    if (!layoutMapsEveryKey(layout))
        return key.jamo;
    switch (key.role) {
    case JamoRole::Initial:
        return QStringLiteral("초성 ") + key.jamo;
    case JamoRole::Final:
        return QStringLiteral("종성 ") + key.jamo;
    default:
        return key.jamo;
    }
}

const std::vector<QByteArray>& keyboardRows()
{
    static const std::vector<QByteArray> rows{"`1234567890-=", "qwertyuiop[]\\", "asdfghjkl;'", "zxcvbnm,./"};
    return rows;
}

std::vector<LayoutKey> layoutJamoKeys(KeyboardLayout layout)
{
    std::vector<LayoutKey> all;
    for (const QByteArray& row : keyboardRows()) {
        for (const char key : row) {
            LayoutKey typed = layoutKey(layout, key);
            if (typed.role != JamoRole::Symbol)
                all.push_back(std::move(typed));
        }
    }
    // Of the keys typing one jamo the letter key comes first, then the first in the rows.
    const auto rank = [&](size_t i) { return std::pair(isLetter(all[i].key) ? 0 : 1, i); };
    std::vector<LayoutKey> keys;
    for (size_t i = 0; i < all.size(); ++i) {
        bool first = true;
        for (size_t j = 0; j < all.size() && first; ++j) {
            // The role must match too, so an initial ㄱ and a final ㄱ are both kept.
            if (j != i && all[j].role == all[i].role && all[j].jamo == all[i].jamo && rank(j) < rank(i))
                first = false;
        }
        if (first)
            keys.push_back(all[i]);
    }
    return keys;
}

LayoutKey leftHomeKey(KeyboardLayout layout)
{
    return layoutKey(layout, 'f');
}

LayoutKey rightHomeKey(KeyboardLayout layout)
{
    return layoutKey(layout, 'j');
}

}  // namespace suite
