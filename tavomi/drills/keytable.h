#pragma once
// Which key the key-position practice asks for, and where it sits on the keyboard.
#include "shared/core/hangul/keyboardlayout.h"

#include <QString>
#include <vector>

namespace suite::tavomi {

// A target of the key-position drill and the virtual-key code of the key that produces it.
struct KeyTarget {
    QString text;
    int code;
};

using KeyTable = std::vector<KeyTarget>;

// The jamo of the two-set Korean keyboard, each with the Latin letter key it sits on (26).
const KeyTable& koreanTargets();
// The targets of a layout: the two-set's are those above; on a three-set layout every unshifted
// key that types a jamo, in the board's rows (digits and punctuation included), named as the
// typist is shown them: "초성 ㄱ" and "종성 ㄱ" are two keys, a vowel is its jamo.
const KeyTable& koreanTargets(KeyboardLayout layout);
// True when a key down's code types the target on the layout: its own key, or on a three-set
// layout another key that types the same (the second ㅗ and ㅜ keys); Shift plays no part.
bool hitsTarget(KeyboardLayout layout, const KeyTarget& target, int keyCode);
// The capital letters A to Z, each hit by its own key (26).
const KeyTable& englishTargets();

// The code a key down reports: a key taken by Hangul composition arrives as a processed key, which
// is no letter's code.
constexpr int ProcessedKey = 229;

}  // namespace suite::tavomi
