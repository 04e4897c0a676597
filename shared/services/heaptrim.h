#pragma once
// Hands the heap's free pages back to the system once a burst of work is over.
#include <QObject>
#include <QTimer>

namespace suite {

// Start-up (the first windows, their pictures and fonts, the voice's first words) and each
// screen that opens or closes free megabytes that malloc keeps for later; a program then sits
// for hours in its menu with them resident. A quiet moment after such a burst gives them back:
// a few seconds after start, and after the active window last changed. Nothing runs while the
// program rests, so idle CPU stays as it was.
class HeapTrim : public QObject {
    Q_OBJECT
public:
    explicit HeapTrim(QObject* parent = nullptr);
    void soon();  // trim once nothing has asked again for QuietMs

    static constexpr int StartMs = 5000;
    static constexpr int QuietMs = 3000;

private:
    QTimer timer_;
};

}  // namespace suite
