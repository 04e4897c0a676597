#pragma once
// Check boxes and option buttons as small as the squares the pictures leave them.
#include "shared/core/twips.h"

#include <QString>
#include <QWidget>

namespace suite {

// A box at a place of a screen's table (places/*.h), in twips, on the grey of the games' panels
// unless told otherwise (empty: on what lies under it): a smaller indicator than the style's keeps
// it whole, where the style's own would be cut by the box's edges (at 200 % too, the indicator
// being measured in the window's own pixels).
template <typename Box>
Box* smallBox(QWidget* parent, const QRect& twips, const QString& background = QStringLiteral("#c0c0c0"))
{
    auto* box = new Box(parent);
    box->setGeometry(twipsRect(twips));
    box->setFocusPolicy(Qt::NoFocus);
    const QString kind = QString::fromLatin1(Box::staticMetaObject.className());
    QString style = QStringLiteral("%1::indicator { width: 10px; height: 10px; }").arg(kind);
    if (!background.isEmpty())
        style += QStringLiteral(" %1 { background-color: %2 }").arg(kind, background);
    box->setStyleSheet(style);
    return box;
}

// The same 180 twips square, at LEFT, TOP in twips.
template <typename Box>
Box* smallBox(QWidget* parent, int left, int top, const QString& background = QStringLiteral("#c0c0c0"))
{
    return smallBox<Box>(parent, QRect(left, top, 180, 180), background);
}

}  // namespace suite
