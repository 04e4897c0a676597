#pragma once
// For the benchmark: how soon a typed key shows in the drills' o/x marks.
#include <QList>

class QLabel;
class QWidget;

namespace suite::tavomi {

// From now on, every drill window prints to stderr, for each key typed into its boxes that turns
// a mark, the time from the key's arrival to the end of the repaint that shows the mark (drawn
// and sent to the display), as "key-to-mark: 4.21 ms"; a key followed by the next before any
// mark changed prints "key-to-mark: none". Nothing is watched unless this is called.
void printKeyToMarkDelays();

// Watches a drill window's input boxes and marks when printKeyToMarkDelays() was called.
void watchKeyToMark(QWidget* window, const QList<QWidget*>& boxes, const QList<QLabel*>& marks);

}  // namespace suite::tavomi
