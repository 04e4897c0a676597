#pragma once
// The extras drawn around the figure: book, exclamation mark, tear, stars and confetti.
#include <QPointF>

class QPainter;

namespace suite::props {

void book(QPainter& p, QPointF centre);
void exclaim(QPainter& p, QPointF base, double size);
void tear(QPainter& p, QPointF eye, double progress);
void sparkles(QPainter& p, double phase);
void confetti(QPainter& p, double progress);

}  // namespace suite::props
