// What a prerequisite check found, told to the user in Korean.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace suite::portavo {

// One thing a component needs: whether it is here, what was seen, and the Debian packages that
// bring it (or, for the suite's own files, what brings them back).
struct Finding {
    QString name;         // "한국어 목소리 (ko)"
    bool present = false;
    QString detail;       // a version, a file, or why it is missing
    QStringList packages; // what installs it
    QString remedy;       // when no package installs it
};

struct Report {
    QString component;  // "한국어 음성 엔진과 목소리"
    std::vector<Finding> findings;

    bool complete() const;
    // The packages of everything missing, each once, in the order found.
    QStringList missingPackages() const;
    // "sudo apt-get install …" for what is missing; empty when no package is.
    QString installCommand() const;
    // Everything, one line a finding, then what to do.
    QString text() const;
};

}  // namespace suite::portavo
