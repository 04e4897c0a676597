#pragma once
#include <QObject>
#include <QPoint>
#include <memory>

class QSystemTrayIcon;
class QWidget;

namespace suite {

class Assistant;

// Keeps the character's pop-up menu within reach while the character is hidden, since the
// character itself is what the user right-clicks: an icon in the desktop's notification area
// opens the menu, and on a desktop without one a small lamp stays in the corner of the screen
// instead. Either one is there only while the character is hidden; the owner calls follow()
// after it shows or hides the character.
class CharacterReach : public QObject {
    Q_OBJECT
public:
    explicit CharacterReach(Assistant& character, QObject* parent = nullptr);
    ~CharacterReach() override;

    void follow();

    // What stands in for the character now: the tray icon, the lamp window, or neither.
    bool trayShown() const;
    QWidget* lamp() const;

signals:
    // Either one was clicked: the owner opens the character's menu at this screen point.
    void menuRequested(QPoint global);

private:
    void showLamp();

    Assistant& character_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::unique_ptr<QWidget> lamp_;
};

}  // namespace suite
