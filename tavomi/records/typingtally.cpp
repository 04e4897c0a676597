// How right a typed text is: its accuracy, and each key missed traced on the typist's keyboard.
#include "tavomi/records/typingtally.h"

#include "shared/core/hangul/layoutkeys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace suite::tavomi {
namespace {

constexpr char16_t SyllableBase = 0xAC00;
constexpr int Syllables = 11172;

// The jamo of a syllable in the order of the Unicode composition: 19 initials, 21 vowels and 28
// finals (the first final is none). Compound ones are spelt as their two typed jamo.
const std::array<const char16_t*, 19> Initials{u"ㄱ", u"ㄲ", u"ㄴ", u"ㄷ", u"ㄸ", u"ㄹ", u"ㅁ", u"ㅂ", u"ㅃ", u"ㅅ",
                                               u"ㅆ", u"ㅇ", u"ㅈ", u"ㅉ", u"ㅊ", u"ㅋ", u"ㅌ", u"ㅍ", u"ㅎ"};
const std::array<const char16_t*, 21> Vowels{u"ㅏ",  u"ㅐ",  u"ㅑ",  u"ㅒ", u"ㅓ",  u"ㅔ",  u"ㅕ",
                                             u"ㅖ",  u"ㅗ",  u"ㅗㅏ", u"ㅗㅐ", u"ㅗㅣ", u"ㅛ",  u"ㅜ",
                                             u"ㅜㅓ", u"ㅜㅔ", u"ㅜㅣ", u"ㅠ",  u"ㅡ",  u"ㅡㅣ", u"ㅣ"};
const std::array<const char16_t*, 28> Finals{u"",   u"ㄱ", u"ㄲ", u"ㄱㅅ", u"ㄴ", u"ㄴㅈ", u"ㄴㅎ", u"ㄷ", u"ㄹ", u"ㄹㄱ",
                                             u"ㄹㅁ", u"ㄹㅂ", u"ㄹㅅ", u"ㄹㅌ", u"ㄹㅍ", u"ㄹㅎ", u"ㅁ", u"ㅂ", u"ㅂㅅ", u"ㅅ",
                                             u"ㅆ", u"ㅇ", u"ㅈ", u"ㅊ", u"ㅋ", u"ㅌ", u"ㅍ", u"ㅎ"};

// The two-set layout: each jamo and the letter key that types it, Shift for the upper-case ones.
struct JamoKey {
    char16_t jamo;
    char key;
};
constexpr std::array<JamoKey, 33> Layout{{
    {u'ㄱ', 'r'}, {u'ㄲ', 'R'}, {u'ㄴ', 's'}, {u'ㄷ', 'e'}, {u'ㄸ', 'E'}, {u'ㄹ', 'f'}, {u'ㅁ', 'a'},
    {u'ㅂ', 'q'}, {u'ㅃ', 'Q'}, {u'ㅅ', 't'}, {u'ㅆ', 'T'}, {u'ㅇ', 'd'}, {u'ㅈ', 'w'}, {u'ㅉ', 'W'},
    {u'ㅊ', 'c'}, {u'ㅋ', 'z'}, {u'ㅌ', 'x'}, {u'ㅍ', 'v'}, {u'ㅎ', 'g'}, {u'ㅏ', 'k'}, {u'ㅐ', 'o'},
    {u'ㅑ', 'i'}, {u'ㅒ', 'O'}, {u'ㅓ', 'j'}, {u'ㅔ', 'p'}, {u'ㅕ', 'u'}, {u'ㅖ', 'P'}, {u'ㅗ', 'h'},
    {u'ㅛ', 'y'}, {u'ㅜ', 'n'}, {u'ㅠ', 'b'}, {u'ㅡ', 'm'}, {u'ㅣ', 'l'},
}};

// The US keys the two-set keyboard lies on: each symbol typed with Shift, and the key's own one.
constexpr std::string_view Unshifted = "`1234567890-=[]\\;',./";
constexpr std::string_view Shifted = "~!@#$%^&*()_+{}|:\"<>?";

std::vector<KeyStroke> strokesOf(const char16_t* jamo)
{
    std::vector<KeyStroke> strokes;
    for (const char16_t* j = jamo; *j; ++j)
        if (const std::optional<KeyStroke> s = twoSetKey(QChar(*j)))
            strokes.push_back(*s);
    return strokes;
}

bool isConsonant(QChar c) { return c.unicode() >= u'ㄱ' && c.unicode() <= u'ㅎ'; }
bool isVowel(QChar c) { return c.unicode() >= u'ㅏ' && c.unicode() <= u'ㅣ'; }

}  // namespace

std::optional<KeyStroke> twoSetKey(QChar jamo)
{
    for (const JamoKey& k : Layout)
        if (k.jamo == jamo.unicode()) {
            const QChar key(QLatin1Char(k.key));
            return KeyStroke{key.toLower(), key.isUpper()};
        }
    return std::nullopt;
}

QString twoSetJamo(const KeyStroke& stroke)
{
    for (const JamoKey& k : Layout) {
        const QChar key(QLatin1Char(k.key));
        if (key.toLower() == stroke.key && key.isUpper() == stroke.shift)
            return QString(QChar(k.jamo));
    }
    return {};
}

QString keyLabel(const KeyStroke& stroke)
{
    if (stroke.key == QLatin1String("shift"))
        return QStringLiteral("Shift");
    if (stroke.key == QLatin1String("space"))
        return QStringLiteral("Space");
    const QString key = stroke.key.toUpper();
    const QString keys = stroke.shift ? QStringLiteral("Shift+") + key : key;
    const QString jamo = twoSetJamo(stroke);
    return jamo.isEmpty() ? keys : QStringLiteral("%1 (%2)").arg(jamo, keys);
}

CharacterKeys twoSetKeys(QChar c)
{
    CharacterKeys keys;
    const int code = c.unicode() - SyllableBase;
    if (code >= 0 && code < Syllables) {
        keys.initial = strokesOf(Initials[size_t(code / 588)]);
        keys.vowel = strokesOf(Vowels[size_t(code % 588 / 28)]);
        keys.final = strokesOf(Finals[size_t(code % 28)]);
        return keys;
    }
    // A jamo typed alone stands where a syllable's would: a consonant as the initial, a vowel as
    // the vowel. The compatibility vowels run in the syllables' order of vowels.
    if (isVowel(c)) {
        keys.vowel = strokesOf(Vowels[size_t(c.unicode() - u'ㅏ')]);
        return keys;
    }
    if (isConsonant(c)) {
        static const QString compound = QStringLiteral("ㄳㄵㄶㄺㄻㄼㄽㄾㄿㅀㅄ");
        static constexpr std::array<size_t, 11> compoundFinal{3, 5, 6, 9, 10, 11, 12, 13, 14, 15, 18};
        const qsizetype at = compound.indexOf(c);
        const char16_t jamo[2] = {c.unicode(), 0};
        keys.initial = strokesOf(at >= 0 ? Finals[compoundFinal[size_t(at)]] : jamo);
        return keys;
    }
    if (c == QLatin1Char(' ')) {
        keys.other = {{QStringLiteral("space"), false}};
    } else if (c.unicode() < 128 && c.isLetter()) {
        keys.other = {{c.toLower(), c.isUpper()}};
    } else if (c.unicode() < 128) {
        const char ascii = char(c.unicode());
        if (const size_t at = Shifted.find(ascii); at != std::string_view::npos)
            keys.other = {{QString(QLatin1Char(Unshifted[at])), true}};
        else if (Unshifted.find(ascii) != std::string_view::npos)
            keys.other = {{QString(QLatin1Char(ascii)), false}};
    }
    return keys;
}

namespace {

// The whole jamo of a syllable's vowel and final, in the composition's order (the initials are
// whole already): ㅘ, not ㅗㅏ.
const QString WholeVowels = QStringLiteral("ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ");
const QString WholeFinals = QStringLiteral(" ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ");
const QString Doubled = QStringLiteral("ㄲㄸㅃㅆㅉ");
const QString DoubledBase = QStringLiteral("ㄱㄷㅂㅅㅈ");

// The key of a printable character as it is typed: a capital or a symbol of the upper row with
// Shift on its own key.
KeyStroke strokeOfChar(char ascii)
{
    const QChar c{QLatin1Char(ascii)};
    if (c.isLetter())
        return {c.toLower(), c.isUpper()};
    if (const size_t at = Shifted.find(ascii); at != std::string_view::npos)
        return {QString(QLatin1Char(Unshifted[at])), true};
    return {QString(c), false};
}

char charOfStroke(const KeyStroke& stroke)
{
    if (stroke.key.size() != 1 || stroke.key[0].unicode() > 127)
        return 0;
    const char key = char(stroke.key[0].unicode());
    if (!stroke.shift)
        return key;
    if (QChar(QLatin1Char(key)).isLetter())
        return char(QChar(QLatin1Char(key)).toUpper().unicode());
    const size_t at = Unshifted.find(key);
    return at == std::string_view::npos ? 0 : Shifted[at];
}

// Every jamo a layout types at its place in a syllable, with its key: an unshifted key where
// both a key and a shifted one type it.
using PlacedKeys = std::map<std::pair<JamoRole, char16_t>, KeyStroke>;
const PlacedKeys& placedKeys(KeyboardLayout layout)
{
    static std::map<KeyboardLayout, PlacedKeys> tables;
    auto [it, added] = tables.try_emplace(layout);
    if (added) {
        for (char ascii = 33; ascii < 127; ++ascii) {
            const LayoutKey key = layoutKey(layout, ascii);
            if (key.role == JamoRole::Symbol || key.jamo.size() != 1)
                continue;
            const KeyStroke stroke = strokeOfChar(ascii);
            auto [at, isNew] = it->second.try_emplace({key.role, key.jamo[0].unicode()}, stroke);
            if (!isNew && at->second.shift && !stroke.shift)
                at->second = stroke;
        }
    }
    return it->second;
}

// A jamo at its place: its own key, else its two halves (a doubled consonant twice its single
// one, a compound spelt as typed), each at the same place.
void addPlaced(std::vector<KeyStroke>& out, const PlacedKeys& keys, JamoRole role, QChar whole, const char16_t* spelt)
{
    if (auto it = keys.find({role, whole.unicode()}); it != keys.end()) {
        out.push_back(it->second);
        return;
    }
    QString halves = QString::fromUtf16(spelt);
    if (const qsizetype d = Doubled.indexOf(whole); d >= 0)
        halves = QString(2, DoubledBase[d]);
    for (QChar half : halves)
        if (auto it = keys.find({role, half.unicode()}); it != keys.end())
            out.push_back(it->second);
}

}  // namespace

CharacterKeys layoutKeys(KeyboardLayout layout, QChar c)
{
    if (layout == KeyboardLayout::TwoSet)
        return twoSetKeys(c);
    const PlacedKeys& keys = placedKeys(layout);
    CharacterKeys out;
    const int code = c.unicode() - SyllableBase;
    if (code >= 0 && code < Syllables) {
        const size_t initial = size_t(code / 588), vowel = size_t(code % 588 / 28), final = size_t(code % 28);
        addPlaced(out.initial, keys, JamoRole::Initial, QChar(Initials[initial][0]), Initials[initial]);
        addPlaced(out.vowel, keys, JamoRole::Vowel, WholeVowels[qsizetype(vowel)], Vowels[vowel]);
        if (final > 0)
            addPlaced(out.final, keys, JamoRole::Final, WholeFinals[qsizetype(final)], Finals[final]);
        return out;
    }
    // A jamo alone: a vowel as a vowel, a consonant as the initial it starts a syllable with.
    if (isVowel(c)) {
        const qsizetype v = WholeVowels.indexOf(c);
        addPlaced(out.vowel, keys, JamoRole::Vowel, c, v >= 0 ? Vowels[size_t(v)] : u"");
        return out;
    }
    if (isConsonant(c)) {
        const qsizetype f = WholeFinals.indexOf(c);
        addPlaced(out.initial, keys, JamoRole::Initial, c, f > 0 ? Finals[size_t(f)] : u"");
        return out;
    }
    out.other = twoSetKeys(c).other;
    return out;
}

QString keyJamo(KeyboardLayout layout, const KeyStroke& stroke, bool withPlace)
{
    if (layout == KeyboardLayout::TwoSet)
        return twoSetJamo(stroke);
    const char ascii = charOfStroke(stroke);
    if (!ascii)
        return {};
    const LayoutKey key = layoutKey(layout, ascii);
    if (key.role == JamoRole::Symbol)
        return {};
    return withPlace ? layoutKeyName(layout, key) : key.jamo;
}

QString keyLabel(KeyboardLayout layout, const KeyStroke& stroke)
{
    if (layout == KeyboardLayout::TwoSet || stroke.key == QLatin1String("shift") || stroke.key == QLatin1String("space"))
        return keyLabel(stroke);
    const QString key = stroke.key.toUpper();
    const QString keys = stroke.shift ? QStringLiteral("Shift+") + key : key;
    const QString jamo = keyJamo(layout, stroke);
    return jamo.isEmpty() ? keys : QStringLiteral("%1 (%2)").arg(jamo, keys);
}

void TypingTally::add(const QString& typed, const QString& text, bool wholeText)
{
    const qsizetype reach = wholeText ? text.size() : std::min(typed.size(), text.size());
    characters_ += int(reach);
    const KeyStroke shift{QStringLiteral("shift"), false};
    const auto count = [this](const KeyStroke& stroke, bool missed) {
        KeyCount& k = keys_[stroke];
        k.stroke = stroke;
        ++k.expected;
        k.errors += missed ? 1 : 0;
    };
    for (qsizetype i = 0; i < reach; ++i) {
        const bool typedHere = i < typed.size();
        if (typedHere && typed[i] == text[i]) {
            ++right_;
        }
        if (!typedHere)
            continue;  // a character never typed is no key pressed wrong
        ++typed_;
        const CharacterKeys want = layoutKeys(layout_, text[i]);
        const CharacterKeys got = typed[i] == text[i] ? want : layoutKeys(layout_, typed[i]);
        const auto compare = [&](const std::vector<KeyStroke>& wanted, const std::vector<KeyStroke>& pressed) {
            for (size_t j = 0; j < wanted.size(); ++j) {
                const KeyStroke& w = wanted[j];
                const bool present = j < pressed.size();
                count(w, !present || pressed[j] != w);
                // Shift pressed where it should not be, or left out where it should: Shift's fault too.
                const bool shiftPressed = present && pressed[j].shift;
                if (w.shift || shiftPressed)
                    count(shift, w.shift != shiftPressed);
            }
        };
        compare(want.initial, got.initial);
        compare(want.vowel, got.vowel);
        compare(want.final, got.final);
        compare(want.other, got.other);
    }
}

void TypingTally::add(const TypingTally& other)
{
    characters_ += other.characters_;
    right_ += other.right_;
    typed_ += other.typed_;
    for (const auto& [stroke, count] : other.keys_) {
        KeyCount& k = keys_[stroke];
        k.stroke = stroke;
        k.expected += count.expected;
        k.errors += count.errors;
    }
}

int TypingTally::speed(double seconds) const
{
    return seconds > 0 ? int(std::lround(right_ * 60.0 / std::max(seconds, 1.0))) : 0;
}

double TypingTally::accuracy() const { return characters_ == 0 ? 1.0 : double(right_) / characters_; }

std::vector<KeyCount> TypingTally::keys() const
{
    std::vector<KeyCount> out;
    out.reserve(keys_.size());
    for (const auto& [stroke, count] : keys_)
        out.push_back(count);
    return out;
}

}  // namespace suite::tavomi
