#include "shared/core/characterreach.h"

#include "shared/core/assistant.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWidget>

#include <algorithm>

namespace suite {
namespace {

const QString Hint = QStringLiteral("지니가 숨어 있습니다. 누르면 메뉴가 열립니다.");

// The genie's lamp, drawn at any size: the icon of the tray and of the corner window.
QPixmap lampPicture(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    const QColor gold(0xE8, 0xB8, 0x30);
    const QColor edge(0x7A, 0x55, 0x10);
    painter.setPen(QPen(edge, 1.2));
    painter.setBrush(gold);
    QPainterPath body;
    body.moveTo(4, 20);
    body.cubicTo(6, 13, 20, 13, 23, 18);  // the bowl
    body.lineTo(30, 12);                  // the spout
    body.lineTo(28, 17);
    body.cubicTo(25, 24, 18, 26, 12, 25);
    body.cubicTo(7, 24, 4, 23, 4, 20);
    painter.drawPath(body);
    painter.drawEllipse(QRectF(11, 11, 6, 3.5));  // the lid
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(0, 15, 8, 8), 90 * 16, 180 * 16);  // the handle
    painter.setBrush(gold);
    painter.drawRect(QRectF(10, 25, 8, 3));  // the foot
    // A wisp of smoke: the genie is inside.
    painter.setPen(QPen(QColor(0x60, 0x80, 0xE0), 1.5));
    painter.setBrush(Qt::NoBrush);
    QPainterPath wisp;
    wisp.moveTo(29, 11);
    wisp.cubicTo(26, 7, 31, 5, 28, 1);
    painter.drawPath(wisp);
    return pixmap;
}

// The corner window: the lamp on its own, always on top, opening the menu on a left or right click.
class Lamp : public QWidget {
public:
    explicit Lamp(CharacterReach& reach) : reach_(reach)
    {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowTitle(QStringLiteral("지니"));
        setToolTip(Hint);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(48, 48);
        picture_ = lampPicture(48);
        setMask(picture_.mask());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
    }
    // The left button opens the menu on press. The right one is the platform's context-menu
    // request, which comes on press or on release as the platform has it, and also from the
    // keyboard's menu key: the menu opens there, once.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton) {
            event->ignore();
            return;
        }
        emit reach_.menuRequested(event->globalPosition().toPoint());
        event->accept();
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        emit reach_.menuRequested(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                              : mapToGlobal(rect().center()));
        event->accept();
    }
    // The lamp is the way back to the character: it goes only when the character comes back.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }

private:
    CharacterReach& reach_;
    QPixmap picture_;
};

}  // namespace

CharacterReach::CharacterReach(Assistant& character, QObject* parent) : QObject(parent), character_(character) {}

CharacterReach::~CharacterReach() = default;

void CharacterReach::follow()
{
    const bool hidden = !character_.isVisible();
    if (!hidden) {
        if (tray_)
            tray_->hide();
        if (lamp_)
            lamp_->hide();
        return;
    }
    // A tray can come and go with the desktop's panel: look again each time.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        if (!tray_) {
            tray_ = std::make_unique<QSystemTrayIcon>(QIcon(lampPicture(64)));
            tray_->setToolTip(Hint);
            connect(tray_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context
                    || reason == QSystemTrayIcon::DoubleClick)
                    emit menuRequested(QCursor::pos());
            });
        }
        tray_->show();
        if (lamp_)
            lamp_->hide();
        return;
    }
    showLamp();
}

void CharacterReach::showLamp()
{
    if (!lamp_)
        lamp_ = std::make_unique<Lamp>(*this);
    // The genie goes back into its lamp where the user last saw it.
    QPoint at(character_.left() + (character_.width() - lamp_->width()) / 2,
              character_.top() + character_.height() - lamp_->height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), area.right() - lamp_->width()));
        at.setY(std::clamp(at.y(), area.top(), area.bottom() - lamp_->height()));
    }
    lamp_->move(at);
    lamp_->show();
    lamp_->raise();
}

bool CharacterReach::trayShown() const { return tray_ && tray_->isVisible(); }

QWidget* CharacterReach::lamp() const { return lamp_ && lamp_->isVisible() ? lamp_.get() : nullptr; }

}  // namespace suite
