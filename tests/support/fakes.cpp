/*
 * These test doubles record each call as text and answer from queued scripts. Every player writes
 * "name:verb" entries into one log that FakeSound shares. Dialogs and random take answers from the
 * front of their deques and fall back to fixed defaults once a script runs out. The assistant's
 * call log is filtered afterwards into requests or spoken texts.
 */
#include "tests/support/fakes.h"

namespace suite::test {
namespace {

class FakePlayer : public SoundPlayer {
public:
    // log_ is a reference to FakeSound's log, so a player must not outlive the FakeSound that made
    // it.
    FakePlayer(QStringList& log, QString name) : log_(log), name_(std::move(name)) {}
    void setFile(const QString& path) override { log_ << name_ + QStringLiteral(":file:") + path; }
    void open() override { log_ << name_ + QStringLiteral(":open"); }
    void play() override { log_ << name_ + QStringLiteral(":play"); }
    void prev() override { log_ << name_ + QStringLiteral(":prev"); }
    void close() override { log_ << name_ + QStringLiteral(":close"); }

private:
    QStringList& log_;
    QString name_;
};

}  // namespace

QStringList FakeAssistant::requests() const
{
    QStringList out;
    for (const QString& c : calls)
        if (c.startsWith(QLatin1String("Speak:")) || c.startsWith(QLatin1String("Play:")) || c == QLatin1String("Stop")
            || c.startsWith(QLatin1String("MoveTo:")))
            out << c;
    return out;
}

QStringList FakeAssistant::spoken() const
{
    QStringList out;
    for (const QString& c : calls)
        if (c.startsWith(QLatin1String("Speak:")))
            out << c.mid(6);
    return out;
}

std::unique_ptr<SoundPlayer> FakeSound::newPlayer(const QString& name)
{
    return std::make_unique<FakePlayer>(log, name);
}

QStringList FakeSound::logOf(const QString& player) const
{
    QStringList out;
    // The colon keeps a player named "mid" from taking entries of "mid2", since "mid2:open" does
    // not start with "mid:".
    const QString prefix = player + u':';
    for (const QString& entry : log)
        if (entry.startsWith(prefix))
            out << entry.mid(prefix.size());
    return out;
}

Dialogs::Answer FakeDialogs::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    // whileOpen runs before this message is recorded, so any message it raises lands in messages
    // ahead of this one.
    if (whileOpen)
        whileOpen();
    messages.push_back({text, title, buttons, icon});
    if (!answers.empty()) {
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    // With no scripted answer left, a YesNo box answers Yes and any other box answers Ok.
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

QString FakeDialogs::input(const QString& prompt, const QString&, const QString&)
{
    prompts << prompt;
    if (inputs.empty())
        return {};
    const QString s = inputs.front();
    inputs.pop_front();
    return s;
}

QString FakeDialogs::saveFileName(const QString& title, const QString&, const QString&)
{
    fileTitles << title;
    if (files.empty())
        return {};
    const QString s = files.front();
    files.pop_front();
    return s;
}

double FakeRandom::next()
{
    // A script that has run out gives 0.0 rather than failing.
    if (values.empty())
        return 0.0;
    const double v = values.front();
    values.pop_front();
    return v;
}

int FakeSpeech::say(const QString& text, int languageId)
{
    said << QStringLiteral("%1:%2").arg(languageId).arg(text);
    // Every utterance reports the same scripted duration, whatever its text or language.
    return durationMs;
}

}  // namespace suite::test
