#pragma once
#include "shared/core/dialogs.h"
#include "shared/core/hangul/keyboardlayout.h"

#include <QString>

namespace suite {

// The typist's choice of keyboard layout, as a window that offers it makes it: the choice is
// kept in the settings file; when the file cannot be written the choice still holds for this
// run, and a message box says so the first time (a window asks once, not at every click).
class KeyboardLayoutChoice {
public:
    // title: the program's title, on the message box.
    KeyboardLayoutChoice(Dialogs& dialogs, QString title) : dialogs_(dialogs), title_(std::move(title)) {}

    // True when the choice was kept.
    bool choose(KeyboardLayout layout);

    // What the message box says: the choice holds until the program ends; where the file is.
    static QString unsavedMessage();

private:
    Dialogs& dialogs_;
    QString title_;
    bool told_ = false;
};

}  // namespace suite
