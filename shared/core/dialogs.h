#pragma once
#include <QString>

namespace suite {

// Message and input boxes. The real one runs Qt's modal boxes (a nested event loop, so timers
// keep ticking); tests script the answers.
class Dialogs {
public:
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Icon { None, Error, Question, Warning, Information };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Dialogs() = default;
    virtual Answer message(const QString& text, const QString& title, Buttons buttons = Buttons::Ok,
                           Icon icon = Icon::None) = 0;
    // The typed text; an empty string when cancelled.
    virtual QString input(const QString& prompt, const QString& title, const QString& initial = {}) = 0;
    // A file to write, chosen in a save dialog starting at suggested; filter as Qt's file dialogs
    // take it ("CSV 파일 (*.csv)"). An empty string when cancelled.
    virtual QString saveFileName(const QString& title, const QString& suggested, const QString& filter) = 0;
    virtual void beep() = 0;
};

// The suite's confirmed exit: "종료하시겠습니까?" under the title "종료", Yes and No with the
// error icon. True when the user answered Yes.
inline bool confirmExit(Dialogs& dialogs)
{
    return dialogs.message(QStringLiteral("종료하시겠습니까?"), QStringLiteral("종료"), Dialogs::Buttons::YesNo,
                           Dialogs::Icon::Error)
           == Dialogs::Answer::Yes;
}

}  // namespace suite
