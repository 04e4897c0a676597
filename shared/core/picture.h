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
    // The same, read when the control is first shown: a window made at start and opened later
    // (or never) holds no decoded picture until then. loaded() tells when it is there.
    void loadWhenShown(const QString& relativePath);
    QString loadedPath() const { return loaded_; }

signals:
    void mouseMoved();
    void loaded();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString loaded_;
    bool pending_ = false;  // loaded_ is still to be read
    QSet<QString> cacheKeys_;  // every picture loaded here, highlights swapped in and out included
};

}  // namespace suite
