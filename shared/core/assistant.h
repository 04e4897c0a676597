#pragma once
#include <QObject>
#include <QString>

namespace suite {

// The animated assistant character as the programs drive it. Play, Speak and MoveTo return at
// once and are carried out one after another in the order issued; Stop drops the current and
// every queued request at once.
class Assistant : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Assistant() override = default;

    static constexpr int Korean = 1042;
    static constexpr int English = 1033;

    virtual void load() = 0;  // brings the character in, ready to be shown
    virtual void setSoundEffectsOn(bool on) = 0;
    virtual void setLanguageId(int id) = 0;
    virtual int languageId() const = 0;

    virtual int left() const = 0;  // frame position and size, screen pixels
    virtual int top() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool isVisible() const = 0;
    virtual void setLeft(int x) = 0;
    virtual void setTop(int y) = 0;

    virtual void show() = 0;
    virtual void hide() = 0;
    // Gives the character's window the keyboard, for a program that shows no other window: the
    // menu key pressed then reaches the program. Nothing while the character is hidden.
    virtual void takeKeyboard() {}
    virtual void setAutoPopupMenu(bool on) = 0;
    virtual void setBalloonStyle(int style) = 0;

    virtual void play(const QString& animation) = 0;
    virtual void speak(const QString& text) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void stop() = 0;

signals:
    // button: 1 left, 2 right; x, y in screen pixels.
    void characterClick(int button, int shift, int x, int y);
    void returnHome();
};

}  // namespace suite
