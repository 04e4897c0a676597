// "타자 기록": the typing records as charts, the keyboard of missed keys, and the export.
#include "tavomi/records/recordswindow.h"

#include "shared/core/koreanui.h"
#include "tavomi/records/csvexport.h"
#include "tavomi/records/recordstore.h"
#include "tavomi/records/typingtally.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <array>

namespace suite::tavomi {
namespace {

// Teal colours the chart titles and each chart's median line, Accent its best line, and Ink the
// key names on keys that are not yet deep red.
const QColor Teal(0x23, 0x70, 0x7f);
const QColor Accent(0xee, 0x8a, 0x3c);
const QColor Ink(0x1f, 0x2d, 0x3a);

// Every font in the window is made here, so the face is set in one place and only the size and
// weight vary.
QFont uiFont(double points, bool bold = false) { return screenFont(QStringLiteral("굴림"), points, bold); }

// A wait of more than a moment shows the busy pointer.
class BusyMark {
public:
    // The pointer is set when a mark is made and restored when it goes out of scope, so every way
    // out of a block restores it. Copying is deleted so that each set is matched by exactly one
    // restore.
    BusyMark() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyMark() { QApplication::restoreOverrideCursor(); }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;
};

// A Score chart is titled by its practice: AcidRain and War have their own titles, and any other
// practice gets the word-catch title. A Seconds chart for Race reads as the race's time, and for
// any other practice as the time to press a key.
QString measureTitle(Practice practice, Measure measure)
{
    switch (measure) {
    case Measure::Speed: return QStringLiteral("타수 (타/분)");
    case Measure::Accuracy: return QStringLiteral("정확도 (%)");
    case Measure::Score:
        if (practice == Practice::AcidRain)
            return QStringLiteral("산성비: 맞힌 단어");
        if (practice == Practice::War)
            return QStringLiteral("전쟁: 점수");
        return QStringLiteral("단어잡기: 맞은 갯수");
    case Measure::Seconds:
        return practice == Practice::Race ? QStringLiteral("달리기: 기록 (초)") : QStringLiteral("누르는 데 걸린 시간 (초)");
    case Measure::Place: return QStringLiteral("달리기: 등수");
    }
    // Reached only for a Measure value outside the cases above.
    return {};
}

// The rows of the two-set keyboard as drawn, each key by its name in the records.
const std::array<QStringList, 4> KeyRows{
    QStringList{"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"},
    QStringList{"a", "s", "d", "f", "g", "h", "j", "k", "l"},
    QStringList{"shift", "z", "x", "c", "v", "b", "n", "m"},
    QStringList{"space"},
};

}  // namespace

KeyboardHeat::KeyboardHeat(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(440, 190);
    setAccessibleName(QStringLiteral("자판별 틀린 비율"));
}

QSize KeyboardHeat::sizeHint() const { return {560, 230}; }

void KeyboardHeat::setLayout(KeyboardLayout layout)
{
    layout_ = layout;
    update();
}

// Totals are merged by key name, with shifted and unshifted strokes summed into one entry. For
// example, r with 40 expected and 2 errors plus shifted r with 10 expected and 3 errors gives r 50
// expected and 5 errors, a rate of 0.1. The map is cleared first so that a reload does not add
// onto the last one.
void KeyboardHeat::setTotals(const std::vector<KeyCount>& totals)
{
    keys_.clear();
    for (const KeyCount& k : totals) {
        KeyCount& key = keys_[k.stroke.key];
        key.stroke = {k.stroke.key, false};
        key.expected += k.expected;
        key.errors += k.errors;
    }
    update();
}

// No value, rather than 0 %, for a key never seen or never expected, so such a key is drawn grey
// with no percentage.
std::optional<double> KeyboardHeat::rateOf(const QString& key) const
{
    const auto found = keys_.find(key);
    if (found == keys_.end() || found->second.expected == 0)
        return std::nullopt;
    return errorRate(found->second);
}

void KeyboardHeat::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The keyboard is laid out about 11 units wide and 4.4 units tall, and the smaller fit wins.
    // At 560×230 that is min(50.9, 52.3), so one unit is 50.9 px.
    const double unit = std::min(width() / 11.0, height() / 4.4);
    const double gap = unit * 0.08;
    // Each row's shift to the right in units; the space bar's row starts 2.6 units in.
    const std::array<double, 4> indent{0.0, 0.3, 0.0, 2.6};
    for (size_t row = 0; row < KeyRows.size(); ++row) {
        // Rows are centred as if each were 10.6 units wide, then indented.
        double x = (width() - unit * 10.6) / 2 + indent[row] * unit;
        const double y = row * unit * 1.05 + gap;
        for (const QString& key : KeyRows[row]) {
            // Shift is 1.6 units wide, space is 5 units, and every other key is 1 unit.
            const double w = key == QLatin1String("shift") ? unit * 1.6 : key == QLatin1String("space") ? unit * 5 : unit;
            const QRectF box(x + gap, y + gap, w - 2 * gap, unit - 2 * gap);
            // The next key starts after this key's full width, while the box is inset by gap on
            // every side, which leaves the space between keys.
            x += w;
            const std::optional<double> rate = rateOf(key);
            // White to deep red, full at one miss in four.
            const double heat = rate ? std::min(*rate / 0.25, 1.0) : 0;
            const QColor fill = rate ? QColor::fromRgbF(1.0, 1.0 - 0.75 * heat, 1.0 - 0.8 * heat) : QColor(0xdd, 0xdd, 0xdd);
            p.setPen(QPen(QColor(0x9a, 0xa5, 0xad), 1));
            p.setBrush(fill);
            p.drawRoundedRect(box, unit * 0.12, unit * 0.12);
            // Above a heat of 0.6, that is a rate over 15 %, the fill is dark enough for white
            // text.
            p.setPen(heat > 0.6 ? Qt::white : Ink);
            QString name;
            if (key == QLatin1String("shift"))
                name = QStringLiteral("Shift");
            else if (key == QLatin1String("space"))
                name = QStringLiteral("Space");
            else
                name = keyJamo(layout_, {key, false}, false);
            QFont big = uiFont(unit / 4.2, true);
            p.setFont(big);
            p.drawText(box.adjusted(0, 0, 0, -unit * 0.3), Qt::AlignCenter, name);
            QFont small = uiFont(unit / 7.5);
            p.setFont(small);
            // The shifted jamo goes small in the top-left corner, only where the layout gives one.
            // The Latin letter goes in the top-right corner, only for one-letter keys, so shift
            // and space get none.
            const QString shifted = keyJamo(layout_, {key, true}, false);
            if (!shifted.isEmpty())
                p.drawText(box.adjusted(unit * 0.08, unit * 0.04, 0, 0), Qt::AlignLeft | Qt::AlignTop, shifted);
            p.drawText(box.adjusted(0, 0, -unit * 0.08, -unit * 0.04), Qt::AlignRight | Qt::AlignTop,
                       key.size() == 1 ? key.toUpper() : QString());
            // The rounded miss rate is drawn along the bottom, only for keys that have data.
            if (rate)
                p.drawText(box.adjusted(0, 0, 0, -unit * 0.06), Qt::AlignHCenter | Qt::AlignBottom,
                           QStringLiteral("%1 %").arg(std::lround(*rate * 100)));
        }
    }
}

// The widgets are all built before the store is opened, because reload() writes to keyboard,
// weakKeys and summary.
RecordsWindow::RecordsWindow(const QString& databasePath, Dialogs& dialogs, KeyboardLayout keyboardLayout,
                             QWidget* parent)
    : QWidget(parent), path_(databasePath), dialogs_(dialogs), store_(std::make_unique<RecordStore>())
{
    setWindowTitle(QStringLiteral("타자 기록"));
    setFont(uiFont(10));
    // Escape closes it, as it closes the suite's other windows.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    resize(900, 640);
    // Within the screen, also where the scale leaves it few pixels (a 200 % laptop screen).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableSize();
        // The default size is kept within nine tenths of the screen's free area.
        resize(size().boundedTo(QSize(room.width() * 9 / 10, room.height() * 9 / 10)));
    }

    auto* top = new QHBoxLayout;
    auto* spanLabel = new QLabel(QStringLiteral("기간:"));
    spanBox = new QComboBox;
    spanBox->addItems({QStringLiteral("최근 7일"), QStringLiteral("최근 30일"), QStringLiteral("전체")});
    // This is set before the signal below is connected, so choosing the default month does not
    // reload before the store is open.
    spanBox->setCurrentIndex(1);
    spanBox->setAccessibleName(QStringLiteral("기간"));
    summary = new QLabel;
    exportButton = new QPushButton(QStringLiteral("CSV로 내보내기"));
    top->addWidget(spanLabel);
    top->addWidget(spanBox);
    top->addSpacing(16);
    top->addWidget(summary, 1);
    top->addWidget(exportButton);

    tabs = new QTabWidget;
    // The pages start empty; buildTab() fills each one when it is first shown. The first ChartTabs
    // − 1 tabs take their practice from the tab's index, and the last holds the games.
    for (int tab = 0; tab < ChartTabs; ++tab) {
        chartPages_[size_t(tab)] = new QWidget;
        // The drills' tabs in the order of their practices, the first four.
        tabs->addTab(chartPages_[size_t(tab)],
                     tab < ChartTabs - 1 ? practiceName(Practice(tab)) : QStringLiteral("게임"));
    }
    // This tab's index is ChartTabs, which buildTab() ignores.
    tabs->addTab(keysTab(keyboardLayout), QStringLiteral("약한 자판"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabs, 1);

    connect(spanBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        setSpan(index == 0 ? Span::Week : index == 1 ? Span::Month : Span::All);
    });
    connect(exportButton, &QPushButton::clicked, this, &RecordsWindow::exportClick);
    connect(tabs, &QTabWidget::currentChanged, this, &RecordsWindow::buildTab);

    // The file is opened read-only, without checking or migration. Only Ready counts as readable;
    // Replaced and Failed leave the charts empty, as an empty path does.
    readable_ = !path_.isEmpty() && store_->open(path_, true) == RecordStore::Opened::Ready;
    reload();
    // Builds the tab shown first, for which currentChanged has not been emitted.
    buildTab(tabs->currentIndex());
}

RecordsWindow::~RecordsWindow() = default;

QChartView* RecordsWindow::newChart(Practice practice, Measure measure)
{
    auto* chart = new QChart;
    chart->setTitle(measureTitle(practice, measure));
    chart->setTitleFont(uiFont(10.5, true));
    chart->setTitleBrush(Teal);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(uiFont(9));
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(6);
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(300, 200);
    // Registering the view is what lets reload() redraw it.
    charts_[{practice, measure}] = view;
    return view;
}

// The chart's tab is built before the lookup. Any practice other than the four drills is on the
// game tab. Null comes back for a pair that is not on any tab.
QChart* RecordsWindow::chart(Practice practice, Measure measure)
{
    const bool game = practice != Practice::Sentence && practice != Practice::Page && practice != Practice::Test
                      && practice != Practice::Key;
    buildTab(game ? ChartTabs - 1 : int(practice));
    const auto found = charts_.find({practice, measure});
    return found == charts_.end() ? nullptr : found->second->chart();
}

void RecordsWindow::buildTab(int index)
{
    // A page that already has a layout is already built. The keys tab and −1 (no current tab) are
    // ignored. The layout is made before the charts, so the call back from showChart() through
    // chart() returns here at once.
    if (index < 0 || index >= ChartTabs || chartPages_[size_t(index)]->layout())
        return;
    QWidget* page = chartPages_[size_t(index)];
    std::vector<std::pair<Practice, Measure>> built;
    if (index < ChartTabs - 1) {
        auto* layout = new QVBoxLayout(page);
        for (Measure m : measuresOf(Practice(index))) {
            layout->addWidget(newChart(Practice(index), m), 1);
            built.emplace_back(Practice(index), m);
        }
    } else {
        auto* grid = new QGridLayout(page);
        const std::array<std::pair<Practice, Measure>, 5> games{{{Practice::AcidRain, Measure::Score},
                                                                 {Practice::War, Measure::Score},
                                                                 {Practice::WordCatch, Measure::Score},
                                                                 {Practice::Race, Measure::Seconds},
                                                                 {Practice::Race, Measure::Place}}};
        for (size_t i = 0; i < games.size(); ++i) {
            // Five charts at three to a row, placed at (i / 3, i % 3): (0,0), (0,1), (0,2), (1,0),
            // (1,1).
            grid->addWidget(newChart(games[i].first, games[i].second), int(i / 3), int(i % 3));
            built.push_back(games[i]);
        }
    }
    // Filled only after every chart on the page is registered.
    for (const auto& [practice, measure] : built)
        showChart(practice, measure);
}

QWidget* RecordsWindow::keysTab(KeyboardLayout keyboardLayout)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(QStringLiteral("자판마다 틀린 비율 (지금까지의 모든 기록)"));
    title->setFont(uiFont(10.5, true));
    keyboard = new KeyboardHeat;
    keyboard->setLayout(keyboardLayout);
    weakKeys = new QLabel;
    weakKeys->setFont(uiFont(11));
    weakKeys->setTextFormat(Qt::PlainText);
    layout->addWidget(title);
    layout->addWidget(keyboard, 1);
    layout->addWidget(new QLabel(QStringLiteral("가장 많이 틀리는 자판")));
    layout->addWidget(weakKeys);
    return page;
}

void RecordsWindow::setSpan(Span span)
{
    span_ = span;
    reload();
}

// data_ is recomputed for the span, but only charts that are already built are redrawn. The others
// draw from data_ when their tab is first shown. The key totals do not depend on the span.
void RecordsWindow::reload()
{
    const BusyMark busy;
    data_ = readable_ ? chartData(*store_, spanStart(span_, QDate::currentDate())) : ChartData{};
    for (const auto& [key, view] : charts_)
        showChart(key.first, key.second);
    const std::vector<KeyCount> totals = readable_ ? store_->keyTotals() : std::vector<KeyCount>{};
    keyboard->setTotals(totals);
    QStringList weakest;
    for (const KeyCount& k : weakestKeys(totals, 5))
        weakest << QStringLiteral("%1: %2 % 틀림").arg(keyLabel(keyboard->layout(), k.stroke)).arg(std::lround(errorRate(k) * 100));
    weakKeys->setText(weakest.isEmpty() ? QStringLiteral("아직 틀린 자판이 없습니다.") : weakest.join(QLatin1Char('\n')));
    // With no path or no file yet, the summary says there are no records yet; with a file that did
    // not open as Ready, it says the records cannot be read.
    if (!readable_)
        summary->setText(path_.isEmpty() || !QFileInfo::exists(path_) ? QStringLiteral("아직 기록이 없습니다.")
                                                                      : QStringLiteral("기록을 읽을 수 없습니다."));
    else
        summary->setText(QStringLiteral("기록 %1개").arg(data_.records));
}

// This is called again on every reload, so the last series and axes are cleared first.
void RecordsWindow::showChart(Practice practice, Measure measure)
{
    QChart* c = chart(practice, measure);
    c->removeAllSeries();
    // A removed axis is handed back to its remover: deleted here, as the series are by the chart.
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    const std::vector<DayPoint>& points = data_.of(practice, measure);
    // Accuracy is drawn times 100, to match its "%" title and its fixed top of 100.
    const double scale = measure == Measure::Accuracy ? 100 : 1;
    auto* median = new QLineSeries;
    median->setName(QStringLiteral("하루 중간값"));
    median->setColor(Teal);
    auto* best = new QLineSeries;
    best->setName(QStringLiteral("하루 최고"));
    best->setColor(Accent);
    // The axis always includes 0 and reaches at least 1, so it has a range even with no points or
    // with all points zero.
    double low = 0, high = 1;
    for (const DayPoint& d : points) {
        // Each point sits at noon, and the axis is padded by a day on each side, so no point lands
        // on the edge.
        const qreal x = qreal(QDateTime(d.day, QTime(12, 0)).toMSecsSinceEpoch());
        median->append(x, d.median * scale);
        best->append(x, d.best * scale);
        high = std::max({high, d.median * scale, d.best * scale});
        low = std::min({low, d.median * scale, d.best * scale});
    }
    for (QLineSeries* s : {median, best}) {
        s->setPointsVisible(true);
        QPen pen = s->pen();
        pen.setWidthF(2);
        s->setPen(pen);
        c->addSeries(s);
    }
    auto* days = new QDateTimeAxis;
    days->setFormat(QStringLiteral("M월 d일"));
    days->setLabelsFont(uiFont(8.5));
    const QDate first = points.empty() ? QDate::currentDate() : points.front().day;
    const QDate last = points.empty() ? QDate::currentDate() : points.back().day;
    days->setRange(QDateTime(first.addDays(-1), QTime(12, 0)), QDateTime(last.addDays(1), QTime(12, 0)));
    // The day span plus 3, kept between 2 and 7. A single day gives 3 ticks, and a month gives 7.
    days->setTickCount(int(std::clamp<qint64>(first.daysTo(last) + 3, 2, 7)));
    auto* values = new QValueAxis;
    values->setLabelsFont(uiFont(8.5));
    // Every measure but accuracy gets 10 % headroom above its highest value before the ticks are
    // rounded to nice numbers.
    values->setRange(low, measure == Measure::Accuracy ? 100 : high * 1.1);
    // Whole numbers as they are, fractions where the nice ticks fall between them (0.5 s).
    values->setLabelFormat(QStringLiteral("%g"));
    if (measure != Measure::Accuracy)
        values->applyNiceNumbers();
    c->addAxis(days, Qt::AlignBottom);
    c->addAxis(values, Qt::AlignLeft);
    for (QLineSeries* s : {median, best}) {
        s->attachAxis(days);
        s->attachAxis(values);
    }
    c->setTitle(measureTitle(practice, measure) + (points.empty() ? QStringLiteral(" — 기록 없음") : QString()));
}

// A new read-only store is opened on each click, so a file that appeared after the window opened
// is still exported, whatever readable_ says.
void RecordsWindow::exportClick()
{
    const QString suggested = QDir::homePath() + QStringLiteral("/타자기록-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate));
    const QString file = dialogs_.saveFileName(QStringLiteral("기록 내보내기"), suggested, QStringLiteral("CSV 파일 (*.csv)"));
    // An empty name means the dialog was cancelled.
    if (file.isEmpty())
        return;
    bool done = false;
    int count = 0;
    {
        const BusyMark busy;
        RecordStore reader;
        if (!path_.isEmpty() && reader.open(path_, true) == RecordStore::Opened::Ready) {
            count = reader.count();
            done = exportCsv(reader, file);
        } else {
            // No records yet: the file holds the header alone.
            done = exportCsv(RecordStore(), file);
        }
    }
    if (done)
        dialogs_.message(QStringLiteral("기록 %1개를 %2에 내보냈습니다.").arg(count).arg(file), windowTitle());
    else
        dialogs_.message(QStringLiteral("%1에 기록을 내보내지 못했습니다.").arg(file), windowTitle(), Dialogs::Buttons::Ok,
                         Dialogs::Icon::Error);
}

}  // namespace suite::tavomi
