#pragma once
// Test doubles of the services: they record what a screen asked for and answer from a script.
#include "shared/core/services.h"
#include "shared/core/speech.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace suite::test {

// Records every request as text: "Speak:…", "Play:Greet", "MoveTo:10,20", "Stop", "Show", …
class FakeAssistant : public Assistant {
public:
    QStringList calls;
    bool loaded = false;
    int langId = 0;
    int x = 0, y = 0, w = 128, h = 128;
    bool visible = false;

    void load() override { loaded = true; calls << QStringLiteral("Load"); }
    void setSoundEffectsOn(bool on) override { calls << QStringLiteral("SoundEffectsOn:%1").arg(on); }
    void setLanguageId(int id) override { langId = id; calls << QStringLiteral("LanguageID:%1").arg(id); }
    int languageId() const override { return langId; }
    int left() const override { return x; }
    int top() const override { return y; }
    int width() const override { return w; }
    int height() const override { return h; }
    bool isVisible() const override { return visible; }
    void setLeft(int v) override { x = v; calls << QStringLiteral("Left:%1").arg(v); }
    void setTop(int v) override { y = v; calls << QStringLiteral("Top:%1").arg(v); }
    void show() override { visible = true; calls << QStringLiteral("Show"); }
    void hide() override { visible = false; calls << QStringLiteral("Hide"); }
    void takeKeyboard() override { calls << QStringLiteral("TakeKeyboard"); }
    void setAutoPopupMenu(bool on) override { calls << QStringLiteral("AutoPopupMenu:%1").arg(on); }
    void setBalloonStyle(int s) override { calls << QStringLiteral("BalloonStyle:%1").arg(s); }
    void play(const QString& a) override { calls << QStringLiteral("Play:") + a; }
    void speak(const QString& t) override { calls << QStringLiteral("Speak:") + t; }
    void moveTo(int px, int py) override { calls << QStringLiteral("MoveTo:%1,%2").arg(px).arg(py); }
    void stop() override { calls << QStringLiteral("Stop"); }

    // Only the speech, play and stop requests, in order.
    QStringList requests() const;
    // The texts it was asked to speak, in order.
    QStringList spoken() const;
};

// Every player shares one log under the name it was made with: "mid2:file:/…/Toheart.mid",
// "mid2:open", …
class FakeSound : public Sound {
public:
    QStringList log;
    std::unique_ptr<SoundPlayer> newPlayer(const QString& name) override;
    QStringList logOf(const QString& player) const;  // that player's entries without its prefix
};

class FakeDialogs : public Dialogs {
public:
    struct Shown {
        QString text, title;
        Buttons buttons;
        Icon icon;
    };
    std::vector<Shown> messages;
    QStringList prompts;
    std::deque<Answer> answers;      // next message answers; Ok or Yes by default
    std::deque<QString> inputs;      // next input answers; empty by default
    std::deque<QString> files;       // next save dialogs' answers; cancelled by default
    QStringList fileTitles;          // the save dialogs' titles, in order
    int beeps = 0;
    std::function<void()> whileOpen;  // runs while a message box is open: the user takes a while

    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    QString input(const QString& prompt, const QString& title, const QString& initial) override;
    QString saveFileName(const QString& title, const QString& suggested, const QString& filter) override;
    void beep() override { ++beeps; }
};

class FakeClock : public Clock {
public:
    QTime time{12, 0, 0};
    QTime now() const override { return time; }
};

class FakeRandom : public Random {
public:
    std::deque<double> values;  // scripted draws; 0 when the script runs out
    int seeds = 0;
    double next() override;
    void seedFromClock() override { ++seeds; }
};

class FakePrograms : public Programs {
public:
    QStringList started;
    int quits = 0;
    void start(const QString& path) override { started << path; }
    void quit() override { ++quits; }
};

class FakeSpeech : public Speech {
public:
    QStringList said;  // "1042:text"
    int hushes = 0;
    int durationMs = 100;
    int say(const QString& text, int languageId) override;
    void hush() override { ++hushes; }
};

// All doubles together, with the Services a screen is given.
struct FakeServices {
    FakeAssistant assistant;
    FakeSound sound;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeRandom random;
    FakePrograms programs;
    Services services{assistant, sound, dialogs, clock, random, programs};
};

}  // namespace suite::test
