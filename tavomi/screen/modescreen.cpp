// A mode's window over the main menu: its picture, its back hot-spot and its way home.
#include "tavomi/screen/modescreen.h"

#include "shared/core/screenwindow.h"
#include "tavomi/screen/screenhost.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QShortcut>
#include <vector>

namespace suite::tavomi {

ModeScreen::ModeScreen(ScreenHost& menu, const Layout& layout)
    : menu_(menu), stopOnUnload_(layout.stopOnUnload), order_(layout.order)
{
    setWindowTitle(layout.caption);
    setupScreenWindow(*this, layout.widthTwips, layout.heightTwips);
    Image1 = new Picture(this, QRect(0, 0, layout.widthTwips, layout.heightTwips));
    Image1->load(layout.picture);
    if (!layout.backTwips.isNull()) {
        Back = new HotSpot(this, layout.backTwips);
        connect(Back, &HotSpot::clicked, this, &ModeScreen::BackClick);
        makeButton(Back, QStringLiteral("Back"), QStringLiteral("메인 메뉴로 돌아갑니다 (Esc)"));
    }
    // Escape is no key that types: in the typing box too it takes the user home.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (unloaded_)
            return;
        if (Back)
            emit Back->clicked();
        else
            close();
    });
}

void ModeScreen::setKeyboardOrder(QWidget* box, std::initializer_list<QWidget*> controls)
{
    std::vector<QWidget*> order;
    if (box)
        order.push_back(box);
    order.insert(order.end(), controls.begin(), controls.end());
    if (Back)
        order.push_back(Back);
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    // The window is not shown yet: a control counts as there unless hidden on its own.
    const auto ready = [](const QWidget* w) { return w->isEnabled() && !w->isHidden() && w->focusPolicy() != Qt::NoFocus; };
    QWidget* first = box && ready(box) ? box : nullptr;
    for (auto it = order.begin(); !first && it != order.end(); ++it)
        if (ready(*it))
            first = *it;
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

void ModeScreen::makeButton(HotSpot* hotSpot, const QString& name, const QString& description)
{
    hotSpot->makeButton(name, description, KeyboardButton::Mark::Outline);
}

void ModeScreen::makeChoice(QAbstractButton* box, const QString& name, const QString& description)
{
    box->setFocusPolicy(Qt::TabFocus);
    box->setAccessibleName(name);
    if (!description.isEmpty())
        box->setAccessibleDescription(description);
    if (box->toolTip().isEmpty())
        box->setToolTip(description.isEmpty() ? name : name + QStringLiteral(": ") + description);
    markFocus(box);
}

void ModeScreen::BackClick()
{
    if (order_ == ReturnOrder::StopMenuUnload) {
        menu_.services().assistant.stop();
        menu_.showMenu();
        unload();
    } else {
        menu_.showMenu();
        unload();
        menu_.services().assistant.stop();
    }
}

void ModeScreen::closeEvent(QCloseEvent* event)
{
    if (!unloaded_) {
        if (Back) {
            BackClick();
        } else {
            // A passage menu has no way back of its own: closed, it leaves the user at the main
            // menu, with its help bubble, as a way back would.
            menu_.showMenu();
            unload();
        }
    }
    event->accept();
}

void ModeScreen::unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    if (stopOnUnload_)
        menu_.services().assistant.stop();
    hide();
    emit unloaded();
    deleteLater();
}

}  // namespace suite::tavomi
