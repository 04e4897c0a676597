// Kairel's help tour: where the character points on the main window and what it says there.
#include "kairel/helptour.h"

#include <QPoint>
#include <QStringList>
#include <array>

namespace suite::kairel {
namespace {

struct Step {
    QPoint to;  // screen pixels, beside the part explained
    QString gesture;
    QStringList lines;
};

}  // namespace

void giveHelpTour(Assistant& agent)
{
    const std::array<Step, 5> tour{{
        {{350, 300}, QStringLiteral("GestureLeft"),
         {QStringLiteral("이쪽을 봐주세요"), QStringLiteral("현재 시각을 나타내고 있습니다")}},
        {{370, 670}, QStringLiteral("GestureRight"),
         {QStringLiteral("다시 이쪽을 보시면 화살표모양이 있습니다."),
          QStringLiteral("이것을 클릭하시면 시간을 나타내어 주는부분만 남기고 숨겨지게됩니다.")}},
        {{370, 370}, QStringLiteral("GestureLeft"),
         {QStringLiteral("이쪽에 있는 알람정보를 클릭하시면"),
          QStringLiteral("지금까지 설정한 알람들에 대한 정보를 알수있습니다")}},
        {{450, 370}, QStringLiteral("GestureLeft"),
         {QStringLiteral("이곳에서는 알람을 설정하는 기능을 합니다."),
          QStringLiteral("오전오후를 선택하고시 시간 분을 선택하세요"),
          QStringLiteral("그리고 음성으로 할지 소리로 하실지 정하시고 음성으로 하시면 내용을 입력해 주세요")}},
        {{570, 390}, QStringLiteral("GestureLeft"),
         {QStringLiteral("그리고 여기있는 설정버튼을 누르시면 됩니다."), QStringLiteral("이상으로 설명을 마치겠습니다.")}},
    }};
    // Whatever the character was still doing goes first, so the tour starts at once.
    agent.stop();
    for (const Step& step : tour) {
        agent.moveTo(step.to.x(), step.to.y());
        agent.play(step.gesture);
        for (const QString& line : step.lines)
            agent.speak(line);
    }
    agent.play(QStringLiteral("Alert"));
}

}  // namespace suite::kairel
