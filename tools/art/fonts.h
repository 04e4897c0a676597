#pragma once
// The Korean faces of fonts-nanum, under their own names and the usual Windows ones.
#include <QFont>
#include <QString>

namespace suite::art {

struct Face {
    QString family;
    bool bold = false;
};

// "굴림"/"돋움" are drawn with NanumGothic, "바탕체" with NanumMyeongjo;
// a trailing " Bold" ("NanumGothic Bold") asks for the bold face.
Face faceFor(const QString &name);

// Points as the screens' layouts mean them: at 96 dots per inch.
int pixelsForPoints(double points);

QFont font(const QString &family, int pixelSize, bool bold, bool italic);

}  // namespace suite::art
