#pragma once
// A screen's controls held to the places the system gives them, in twips: the one test a screen
// has that names those numbers; every other test reads the places by name.
#include <QRect>
#include <QString>
#include <initializer_list>

class QWidget;

namespace suite::test {

struct PinnedPlace {
    const char* name;
    const QWidget* control;
    QRect twips;
};

// Every control that stands elsewhere, one a line with where it stands; empty when all stand right.
QString misplaced(std::initializer_list<PinnedPlace> places);

}  // namespace suite::test
