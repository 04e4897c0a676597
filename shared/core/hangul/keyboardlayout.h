#pragma once
#include <QString>
#include <span>

namespace suite {

// The Hangul keyboard layouts the text boxes compose with: the two-set (두벌식), which most
// typists use, and the two three-set layouts (세벌식) libhangul knows.
enum class KeyboardLayout { TwoSet, ThreeSetFinal, ThreeSet390 };

struct KeyboardLayoutInfo {
    KeyboardLayout layout;
    const char* id;    // libhangul's keyboard id, also the value kept in the settings
    const char* name;  // the Korean name shown to the typist (UTF-8)
};

// Every layout, the two-set first.
std::span<const KeyboardLayoutInfo> keyboardLayouts();
const KeyboardLayoutInfo& keyboardLayoutInfo(KeyboardLayout layout);
QString keyboardLayoutName(KeyboardLayout layout);
// The layout a settings value names; anything else (missing, unknown, garbage) is the two-set.
KeyboardLayout keyboardLayoutFromId(const QString& id);
// True where every printable key types a jamo or a symbol of the layout, digits included.
bool layoutMapsEveryKey(KeyboardLayout layout);

// The name of a screen's picture drawn for a layout: the two-set's is the screen's own picture
// ("mumain"), a three-set layout's adds the layout's id ("mumain-3f").
QString layoutPictureName(const QString& screen, KeyboardLayout layout);

// The suite's settings file: $XDG_CONFIG_HOME/tavomi-suite/settings.ini (~/.config when the
// variable is unset or empty).
QString suiteSettingsPath();
// The layout the typist chose, kept under keyboard/layout; the two-set until one is chosen. A
// choice the file could not keep holds until the program ends (or a later choice is kept).
KeyboardLayout savedKeyboardLayout();
// Keeps the choice in the settings file; false when the file could not be written.
bool saveKeyboardLayout(KeyboardLayout layout);

}  // namespace suite
