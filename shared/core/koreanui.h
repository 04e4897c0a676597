#pragma once
#include <QFont>
#include <QString>

class QApplication;

namespace suite {

// Korean on screen: the font names the screens use ("굴림", "돋움", "바탕체") map to installed
// Korean fonts, and Qt's own buttons speak Korean.
void installKoreanUi(QApplication& app);

// A screen font by the name the layouts give, in points.
QFont screenFont(const QString& family, double pointSize, bool bold = false);

}  // namespace suite
