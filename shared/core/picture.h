#pragma once
#include <QLabel>
#include <QSet>

namespace suite {

// A picture control: shows a bitmap loaded from a file of the program folder, or its built-in
// copy when the file cannot be read whole (pictureload.h); a picture the suite lacks leaves it
// empty (nothing drawn). Mouse moves over it stop here, as they do over any control; connect
// mouseMoved to react to them.
class Picture : public QLabel {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent, const QRect& twips = {});
    ~Picture() override;
    void load(const QString& relativePath);  // e.g. "\image\t-a-2.bmp"
    QString loadedPath() const { return loaded_; }

signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString loaded_;
    QSet<QString> cacheKeys_;  // every picture loaded here, highlights swapped in and out included
};

}  // namespace suite
