#pragma once
// "타자 기록": the typing records as charts, the keyboard of missed keys, and the export.
#include "shared/core/dialogs.h"
#include "shared/core/hangul/keyboardlayout.h"
#include "tavomi/records/aggregation.h"

#include <QWidget>
#include <array>
#include <map>
#include <memory>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace suite::tavomi {

class RecordStore;

// The two-set keyboard with each key coloured by how often it was missed: white for none, deep
// red for the worst, grey for a key never asked for.
class KeyboardHeat : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardHeat(QWidget* parent = nullptr);
    // The layout whose jamo the keys are labelled with: the typist's own.
    void setLayout(KeyboardLayout layout);
    KeyboardLayout layout() const { return layout_; }
    void setTotals(const std::vector<KeyCount>& totals);
    // The share of misses of a key of the drawing ("q", "shift", "space"), Shift or not; none for
    // a key never asked for.
    std::optional<double> rateOf(const QString& key) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::map<QString, KeyCount> keys_;  // by key, Shift or not together
    KeyboardLayout layout_ = KeyboardLayout::TwoSet;
};

// The window "타자 기록": for each drill its speed and accuracy a day at a time (the day's median
// and best) over the last 7 days, 30 days or all; each game's results the same way; the keyboard
// coloured by missed keys with the five weakest named; and the export of every record to CSV.
// It reads the database on a connection of its own, for reading only.
class RecordsWindow : public QWidget {
    Q_OBJECT
public:
    // keyboardLayout: the typist's, which the keyboard's keys are labelled with.
    RecordsWindow(const QString& databasePath, Dialogs& dialogs,
                  KeyboardLayout keyboardLayout = KeyboardLayout::TwoSet, QWidget* parent = nullptr);
    ~RecordsWindow() override;

    void setSpan(Span span);  // the charts again for these days
    void exportClick();       // "CSV로 내보내기"

    const ChartData& data() const { return data_; }
    // The chart of a practice's measure, as shown (its tab is built first if it was not yet).
    QChart* chart(Practice practice, Measure measure);

    QTabWidget* tabs;
    QComboBox* spanBox;    // "최근 7일", "최근 30일", "전체"
    QPushButton* exportButton;
    QLabel* summary;       // how many records the charts show
    QLabel* weakKeys;      // the five weakest keys, one a line
    KeyboardHeat* keyboard;

private:
    void reload();
    void showChart(Practice practice, Measure measure);
    // The chart tabs are built when first shown: the window paints sooner.
    void buildTab(int index);
    QWidget* keysTab(KeyboardLayout keyboardLayout);
    QChartView* newChart(Practice practice, Measure measure);

    QString path_;
    Dialogs& dialogs_;
    std::unique_ptr<RecordStore> store_;
    bool readable_ = false;
    Span span_ = Span::Month;
    ChartData data_;
    std::map<std::pair<Practice, Measure>, QChartView*> charts_;
    static constexpr int ChartTabs = 5;  // the four drills, then the games
    std::array<QWidget*, ChartTabs> chartPages_{};
};

}  // namespace suite::tavomi
