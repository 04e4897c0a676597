#pragma once
// How right a typed text is: its accuracy, and each key missed traced on the typist's keyboard.
#include "shared/core/hangul/keyboardlayout.h"
#include "tavomi/records/practicerecord.h"

#include <QString>
#include <map>
#include <vector>

namespace suite::tavomi {

// The keys that type a character on the two-set keyboard, split the way the typist types it:
// a syllable into initial, vowel and final, a compound vowel or final into its two jamo (ㅘ is
// ㅗ then ㅏ, ㄺ is ㄹ then ㄱ). A character without a key of its own has none.
struct CharacterKeys {
    std::vector<KeyStroke> initial;
    std::vector<KeyStroke> vowel;
    std::vector<KeyStroke> final;
    std::vector<KeyStroke> other;  // a Latin letter, digit, symbol or the space
};
CharacterKeys twoSetKeys(QChar c);
// The key of one jamo of the two-set layout (ㅃ is "q" with Shift); none for anything else.
std::optional<KeyStroke> twoSetKey(QChar jamo);
// The jamo the key types, for naming it to the typist ("ㅃ" for "q" with Shift); empty for a key
// that types no jamo.
QString twoSetJamo(const KeyStroke& stroke);
// "ㅃ (Shift+Q)", "ㅂ (Q)", "Shift", "Space".
QString keyLabel(const KeyStroke& stroke);

// The same on any layout. On a three-set layout a syllable's initial, vowel and final are each
// looked for on a key of their own (ㄲ, ㅘ, ㄳ where the layout has one), else spelt as the typist
// types them (ㄱ ㄱ, ㅗ ㅏ, ㄱ ㅅ) on the keys of their place: an initial ㄱ and a final ㄱ are
// two keys. Characters other than Hangul are traced on the keys they are printed on.
CharacterKeys layoutKeys(KeyboardLayout layout, QChar c);
// What the key types on the layout, as the typist is shown it ("초성 ㄱ" on a three-set layout, or
// the jamo alone without its place); empty for a key that types no jamo.
QString keyJamo(KeyboardLayout layout, const KeyStroke& stroke, bool withPlace = true);
// keyLabel on the layout: "종성 ㅅ (Q)".
QString keyLabel(KeyboardLayout layout, const KeyStroke& stroke);

// Lines typed against their text, added up: the characters typed right position by position (one
// character typed wrong counts once), and for every character typed wrong, the jamo that differ
// from the text's traced to the keys that should have been pressed. A doubled consonant typed
// without Shift counts against its key and against Shift.
class TypingTally {
public:
    TypingTally() = default;
    explicit TypingTally(KeyboardLayout layout) : layout_(layout) {}

    // A line of the text and what was typed for it. With wholeText, every character of the text
    // counts, typed or not (a sentence judged, a page left); without it only as far as the typing
    // reached (the line the time ran out on).
    void add(const QString& typed, const QString& text, bool wholeText = true);

    // Another tally's lines added to this one's.
    void add(const TypingTally& other);

    int characters() const { return characters_; }
    int typed() const { return typed_; }  // characters typed against the text, right or wrong
    int right() const { return right_; }
    // right / characters; 1 for no text at all.
    double accuracy() const;
    // Characters typed right a minute over this many seconds (at least one); 0 without time.
    int speed(double seconds) const;
    // How often each key was due in what was typed, and how often it was missed.
    std::vector<KeyCount> keys() const;

private:
    KeyboardLayout layout_ = KeyboardLayout::TwoSet;
    int characters_ = 0;
    int right_ = 0;
    int typed_ = 0;
    std::map<KeyStroke, KeyCount> keys_;
};

}  // namespace suite::tavomi
