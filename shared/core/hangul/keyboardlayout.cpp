/*
 * Keeps the table of the three layouts and converts between a layout, its settings id and its
 * Korean name, with the two-set as the answer for anything not in the table. The typist's choice
 * is read from and written to an INI file in the generic config location. When a write fails, the
 * choice is held in memory, and savedKeyboardLayout returns it ahead of the file until a later
 * save succeeds.
 */
#include "shared/core/hangul/keyboardlayout.h"

#include <QSettings>
#include <QStandardPaths>

#include <array>
#include <optional>

namespace suite {

namespace {

// The two-set must stay first: keyboardLayoutInfo falls back to front(), and keyboardLayouts
// promises it first.
const std::array<KeyboardLayoutInfo, 3> layouts{{
    {KeyboardLayout::TwoSet, "2", "두벌식"},
    {KeyboardLayout::ThreeSetFinal, "3f", "세벌식 최종"},
    {KeyboardLayout::ThreeSet390, "39", "세벌식 390"},
}};

const QString layoutKey = QStringLiteral("keyboard/layout");

// The last choice the settings file refused, for the rest of the run.
std::optional<KeyboardLayout> unsavedChoice;

}  // namespace

std::span<const KeyboardLayoutInfo> keyboardLayouts()
{
    return layouts;
}

const KeyboardLayoutInfo& keyboardLayoutInfo(KeyboardLayout layout)
{
    for (const KeyboardLayoutInfo& info : layouts) {
        if (info.layout == layout)
            return info;
    }
    return layouts.front();
}

QString keyboardLayoutName(KeyboardLayout layout)
{
    return QString::fromUtf8(keyboardLayoutInfo(layout).name);
}

KeyboardLayout keyboardLayoutFromId(const QString& id)
{
    for (const KeyboardLayoutInfo& info : layouts) {
        if (id == QLatin1String(info.id))
            return info.layout;
    }
    // A missing key reads as an empty string and also ends here.
    return KeyboardLayout::TwoSet;
}

bool layoutMapsEveryKey(KeyboardLayout layout)
{
    return layout != KeyboardLayout::TwoSet;
}

QString layoutPictureName(const QString& screen, KeyboardLayout layout)
{
    if (layout == KeyboardLayout::TwoSet)
        return screen;
    return screen + QLatin1Char('-') + QLatin1String(keyboardLayoutInfo(layout).id);
}

QString suiteSettingsPath()
{
    // $XDG_CONFIG_HOME, or ~/.config where it is unset or empty.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tavomi-suite/settings.ini");
}

KeyboardLayout savedKeyboardLayout()
{
    // Checked before the file, so a choice that could not be saved overrides an older value still
    // in the file.
    if (unsavedChoice)
        return *unsavedChoice;
    const QSettings settings(suiteSettingsPath(), QSettings::IniFormat);
    return keyboardLayoutFromId(settings.value(layoutKey).toString());
}

bool saveKeyboardLayout(KeyboardLayout layout)
{
    QSettings settings(suiteSettingsPath(), QSettings::IniFormat);
    settings.setValue(layoutKey, QString::fromLatin1(keyboardLayoutInfo(layout).id));
    // sync writes now, so status() reports this write's result rather than leaving it to the
    // destructor.
    settings.sync();
    const bool kept = settings.status() == QSettings::NoError;
    if (kept)
        unsavedChoice.reset();
    else
        unsavedChoice = layout;
    return kept;
}

}  // namespace suite
