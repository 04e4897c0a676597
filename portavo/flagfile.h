// The launcher's flag file: whether this machine's prerequisites are marked as installed.
#pragma once
#include <QString>
#include <QtGlobal>

namespace suite::portavo {

// "\체크.txt", where writablePath() puts it (the program folder of a portable copy, the suite's
// folder among the user's data for an installed one): one item, the value as decimal digits and
// CR LF. 1 means installed; a missing, empty or unreadable file, or one whose first item is no
// whole number within a signed 16-bit value, reads as 0, not installed.
class FlagFile {
public:
    static constexpr qint16 Installed = 1;

    // A file of the program folder, named as "\체크.txt" is.
    explicit FlagFile(QString relativePath = QStringLiteral("\\체크.txt"));

    qint16 read() const;
    // Replaces the whole file in one step: the old content stays until the new one is complete,
    // so a crash or a full disk never leaves it empty or half written. False when it could not.
    // Copies that killed writes left beside it a while ago are removed first.
    bool write(qint16 value) const;
    // After a write that failed: why, in Korean (writefailure.h).
    QString whyNotWritten() const;

private:
    QString relativePath_;
};

}  // namespace suite::portavo
