#pragma once
// Which key the key-position practice asks for, and where it sits on the keyboard.
#include <QString>
#include <array>

namespace suite::tavomi {

// A target of the key-position drill and the virtual-key code of the key that produces it.
struct KeyTarget {
    QString text;
    int code;
};

using KeyTable = std::array<KeyTarget, 26>;

// The jamo of the two-set Korean keyboard, each with the Latin letter key it sits on.
const KeyTable& koreanTargets();
// The capital letters A to Z, each hit by its own key.
const KeyTable& englishTargets();

// The code a key down reports: a key taken by Hangul composition arrives as a processed key, which
// is no letter's code.
constexpr int ProcessedKey = 229;

}  // namespace suite::tavomi
