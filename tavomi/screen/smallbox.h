#pragma once
// The games' check boxes and option buttons, as small as the squares the pictures leave them.
#include "twips.h"

#include <QString>
#include <QWidget>

namespace suite::tavomi {

// A box 180 twips square on the grey of the pictures' panels: a smaller indicator than the
// style's keeps it whole, where the style's own would be cut by the box's edges.
template <typename Box>
Box* smallBox(QWidget* parent, int left, int top)
{
    auto* box = new Box(parent);
    box->setGeometry(twipsRect(left, top, 180, 180));
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet(QStringLiteral("%1 { background-color: #c0c0c0 } %1::indicator { width: 10px; height: 10px; }")
                           .arg(QString::fromLatin1(Box::staticMetaObject.className())));
    return box;
}

}  // namespace suite::tavomi
