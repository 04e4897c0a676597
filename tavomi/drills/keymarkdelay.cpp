// For the benchmark: how soon a typed key shows in the drills' o/x marks.
#include "tavomi/drills/keymarkdelay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QHash>
#include <QSet>
#include <QWidget>

#include <cstdio>

namespace suite::tavomi {
namespace {

bool watched = false;

void print(const char* line)
{
    std::fprintf(stderr, "%s\n", line);
    std::fflush(stderr);
}

// Qt draws a window's dirty widgets and sends the result to the display while the window handles
// UpdateRequest; the watch lets the window handle it inside the filter, so it sees the end. A key's
// delay ends with the first repaint that paints a mark with a new caption.
class KeyMarkWatch : public QObject {
public:
    KeyMarkWatch(QWidget* window, const QList<QWidget*>& boxes, const QList<QLabel*>& marks)
        : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        for (QWidget* box : boxes) {
            boxes_.insert(box);
            box->installEventFilter(this);
        }
        for (QLabel* mark : marks) {
            marks_.insert(mark, mark->text());
            mark->installEventFilter(this);
        }
        clock_.start();
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (boxes_.contains(target)) {
                if (keyAtNs_ >= 0)
                    print("key-to-mark: none");
                keyAtNs_ = clock_.nsecsElapsed();
            }
            break;
        case QEvent::Paint:
            // A mark repainted with the caption it had (a neighbour's repaint overlapping it)
            // shows nothing new.
            if (auto mark = marks_.find(target); mark != marks_.end()) {
                const QString caption = static_cast<QLabel*>(target)->text();
                if (caption != *mark) {
                    *mark = caption;
                    markPainted_ = true;
                }
            }
            break;
        case QEvent::UpdateRequest:
            if (target == window_ && !repainting_) {
                repainting_ = true;
                markPainted_ = false;
                QCoreApplication::sendEvent(window_, event);
                repainting_ = false;
                if (markPainted_ && keyAtNs_ >= 0) {
                    const double ms = double(clock_.nsecsElapsed() - keyAtNs_) / 1e6;
                    print(qPrintable(QStringLiteral("key-to-mark: %1 ms").arg(ms, 0, 'f', 3)));
                    keyAtNs_ = -1;
                }
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* window_;
    QSet<QObject*> boxes_;
    QHash<QObject*, QString> marks_;  // each mark's caption as last painted
    QElapsedTimer clock_;
    qint64 keyAtNs_ = -1;  // the key waiting for its mark
    bool markPainted_ = false;
    bool repainting_ = false;
};

}  // namespace

void printKeyToMarkDelays() { watched = true; }

void watchKeyToMark(QWidget* window, const QList<QWidget*>& boxes, const QList<QLabel*>& marks)
{
    if (watched)
        new KeyMarkWatch(window, boxes, marks);
}

}  // namespace suite::tavomi
