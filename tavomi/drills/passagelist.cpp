// What both passage menus share: five titles, each opening its drill.
#include "tavomi/drills/passagelist.h"

#include <QShortcut>

namespace suite::tavomi {
namespace {

// The titles as the menu's picture writes them.
constexpr std::array<const char16_t*, 5> Titles{u"1. 봄날의 산책", u"2. 바다 이야기", u"3. 작은 도서관",
                                                u"4. 할머니의 부엌", u"5. 밤하늘"};

}  // namespace

PassageList::PassageList(ScreenHost& menu, const Layout& layout, const std::array<QRect, 5>& titles)
    : ModeScreen(menu, layout)
{
    for (size_t i = 0; i < titles.size(); ++i) {
        Label[i] = new HotSpot(this, titles[i]);
        connect(Label[i], &HotSpot::clicked, this, [this, i] { LabelClick(static_cast<int>(i) + 1); });
        // Its digit chooses it, from the number row or the keypad.
        const QString title = QString::fromUtf16(Titles[i]);
        makeButton(Label[i], title, QStringLiteral("이 글로 연습합니다 (%1)").arg(i + 1));
        auto* digit = new QShortcut(QKeySequence(Qt::Key_1 + int(i)), this);
        auto* keypad = new QShortcut(QKeySequence(Qt::KeypadModifier | (Qt::Key_1 + int(i))), this);
        for (QShortcut* key : {digit, keypad})
            connect(key, &QShortcut::activated, Label[i], [this, i] { emit Label[i]->clicked(); });
    }
    setKeyboardOrder(nullptr, {Label[0], Label[1], Label[2], Label[3], Label[4]});
}

}  // namespace suite::tavomi
