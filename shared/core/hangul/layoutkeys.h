#pragma once
#include "shared/core/hangul/keyboardlayout.h"

#include <QString>
#include <vector>

namespace suite {

// What a key is on a layout: a consonant that starts a syllable (초성), a vowel, a consonant that
// ends one (종성), or a symbol. The two-set's consonant keys type both, and count as initials.
enum class JamoRole { Initial, Vowel, Final, Symbol };

struct LayoutKey {
    char key = 0;     // the Latin character of the key, as it is typed unshifted (or shifted)
    JamoRole role = JamoRole::Symbol;
    QString jamo;     // the compatibility jamo (ㄱ, ㅏ) or the symbol it types; empty for none
};

// What one printable key (ASCII 33 to 126) types on its own at the start of a syllable, as
// libhangul's table of the layout gives it.
LayoutKey layoutKey(KeyboardLayout layout, char key);

// The name a typist is shown for what a key types: on a three-set layout a consonant says which
// of its two keys it is ("초성 ㄱ", "종성 ㄱ"); a vowel, or any key of the two-set, is its jamo.
QString layoutKeyName(KeyboardLayout layout, const LayoutKey& key);

// The unshifted characters of the four rows of printable keys, top to bottom, as on a standard
// 103-key Korean board: the number row, then the three letter rows.
const std::vector<QByteArray>& keyboardRows();

// The keys of the layout a typist learns by position: every unshifted key that types a jamo, in
// the order of the board's rows; a jamo two keys type (the three-set's second ㅗ and ㅜ, for
// vowels such as ㅘ) is listed once, at its letter key.
std::vector<LayoutKey> layoutJamoKeys(KeyboardLayout layout);

// The keys under the index fingers at rest, F and J, and what they type: "ㄹ" and "ㅓ" on the
// two-set, "ㅏ" and "ㅇ" on both three-set layouts.
LayoutKey leftHomeKey(KeyboardLayout layout);
LayoutKey rightHomeKey(KeyboardLayout layout);

}  // namespace suite
