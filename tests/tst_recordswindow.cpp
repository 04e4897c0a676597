// "타자 기록" built from a small database: a point a day for each chart over the chosen days, the
// keyboard coloured by missed keys with the weakest named, and the export through the dialogs.
#include "tavomi/records/recordstore.h"
#include "tavomi/records/recordswindow.h"
#include "tests/support/fakes.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtTest>

using namespace suite;
using namespace suite::tavomi;

namespace {

// Dates the record at 10:00 on the day `days` before today and sets the score equal to the speed.
// A Score chart therefore reads the speeds given here: the two AcidRain records at 31 and 45 give
// the median of 38 checked in accuracyInPercent.
PracticeRecord daysAgo(Practice practice, int days, int speed, double accuracy)
{
    PracticeRecord r;
    r.practice = practice;
    r.at = QDateTime(QDate::currentDate().addDays(-days), QTime(10, 0));
    r.speed = speed;
    r.accuracy = accuracy;
    r.score = speed;
    return r;
}

// The points of a chart's series, "median" or "best", as "y" values in day order.
QList<double> seriesOf(QChart* chart, const QString& name)
{
    // Points of every series with that name are appended in order. A chart with no such series
    // gives an empty list, which noRecordsYet relies on. Each match is cast to QLineSeries without
    // a check.
    QList<double> ys;
    for (QAbstractSeries* s : chart->series())
        if (s->name() == name)
            for (const QPointF& p : static_cast<QLineSeries*>(s)->points())
                ys << p.y();
    return ys;
}

}  // namespace

// The database in `dir` is built once and shared by every test. `dialogs` also lives for the whole
// run, so files queued in it carry over between tests, and each test that checks messages clears
// them first.
class TestRecordsWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path;
    test::FakeDialogs dialogs;

private slots:
    void initTestCase()
    {
        path = dir.filePath(QStringLiteral("records.sqlite"));
        RecordStore store;
        // The store must report Ready before anything is inserted, or every later test would read
        // an empty database.
        QCOMPARE(store.open(path), RecordStore::Opened::Ready);
        PracticeRecord missed = daysAgo(Practice::Sentence, 1, 100, 0.5);
        // Read against the weakKeys expectations, the two numbers are times asked and times
        // missed. Shift+Q is missed 3 of 4 (75 %), K 1 of 10 (10 %), and R 0 of 10, so R is
        // coloured 0 but not listed.
        missed.keys = {{{"q", true}, 4, 3}, {{"shift", false}, 4, 3}, {{"k", false}, 10, 1}, {{"r", false}, 10, 0}};
        // Eight records: six Sentence and two AcidRain. The Sentence records fall 40, 10 and 1
        // days back, and there are none for War.
        QVERIFY(store.insert(std::vector<PracticeRecord>{
            daysAgo(Practice::Sentence, 40, 90, 0.7),
            daysAgo(Practice::Sentence, 10, 200, 0.9), daysAgo(Practice::Sentence, 10, 300, 1.0),
            daysAgo(Practice::Sentence, 10, 250, 0.8),
            missed, daysAgo(Practice::Sentence, 1, 400, 0.75),
            daysAgo(Practice::AcidRain, 2, 31, 0), daysAgo(Practice::AcidRain, 2, 45, 0),
        }));
    }

    void chartsFollowTheSpan_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<QList<double>>("medians");
        QTest::addColumn<QList<double>>("bests");
        QTest::addColumn<QString>("summary");
        // Over 7 days only day 1 counts, with speeds 100 and 400: the median is (100 + 400) / 2 =
        // 250 and the best is 400. Two Sentence and two AcidRain records give 4.
        QTest::newRow("7 days") << 0 << QList<double>{250} << QList<double>{400} << u"기록 4개"_qs;
        // Over 30 days, day 10 (200, 300, 250) adds a median of 250 and a best of 300, and the
        // count becomes 3 + 2 + 2 = 7.
        QTest::newRow("30 days") << 1 << QList<double>{250, 250} << QList<double>{300, 400} << u"기록 7개"_qs;
        // With all days, the lone record at 40 days adds 90 to both series, and the count becomes
        // 8.
        QTest::newRow("all") << 2 << QList<double>{90, 250, 250} << QList<double>{90, 300, 400} << u"기록 8개"_qs;
    }
    void chartsFollowTheSpan()
    {
        QFETCH(int, span);
        QFETCH(QList<double>, medians);
        QFETCH(QList<double>, bests);
        QFETCH(QString, summary);
        RecordsWindow window(path, dialogs);
        // Indices 0, 1 and 2 of the span box are 7 days, 30 days and all, as the row names say.
        // The test expects the charts and summary to update on the index change alone.
        window.spanBox->setCurrentIndex(span);
        QChart* speed = window.chart(Practice::Sentence, Measure::Speed);
        QVERIFY(speed);
        QCOMPARE(seriesOf(speed, u"하루 중간값"_qs), medians);
        QCOMPARE(seriesOf(speed, u"하루 최고"_qs), bests);
        QCOMPARE(window.summary->text(), summary);
    }

    void accuracyInPercent()
    {
        RecordsWindow window(path, dialogs);
        window.spanBox->setCurrentIndex(0);
        // Accuracy is charted as a percentage. The day-1 best is max(0.5, 0.75) = 0.75, shown as
        // 75.
        QCOMPARE(seriesOf(window.chart(Practice::Sentence, Measure::Accuracy), u"하루 최고"_qs), QList<double>{75});
        QCOMPARE(seriesOf(window.chart(Practice::AcidRain, Measure::Score), u"하루 중간값"_qs), QList<double>{38});
        // A practice with no records still gets a chart, and its title says so.
        QVERIFY(window.chart(Practice::War, Measure::Score)->title().contains(u"기록 없음"_qs));
    }

    void weakKeys()
    {
        RecordsWindow window(path, dialogs);
        // Ordered by miss rate, highest first. The two entries at 75 % keep the order in which the
        // keys were stored. R, never missed, is left out.
        QCOMPARE(window.weakKeys->text(),
                 u"ㅃ (Shift+Q): 75 % 틀림\nShift: 75 % 틀림\nㅏ (K): 10 % 틀림"_qs);
        // A key's colour takes both its jamo: ㅂ was never asked, ㅃ 3 times in 4.
        QCOMPARE(window.keyboard->rateOf("q"), std::optional<double>(0.75));
        // A key that was asked but never missed has the rate 0, not an empty value. Only a key
        // never asked, such as z, has none.
        QCOMPARE(window.keyboard->rateOf("r"), std::optional<double>(0.0));
        QVERIFY(!window.keyboard->rateOf("z"));
    }

    void shownWhole()
    {
        RecordsWindow window(path, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), u"타자 기록"_qs);
        // Each tab is made current and rendered, so a tab that fails to lay out or paint shows up
        // as a null grab.
        for (int tab = 0; tab < window.tabs->count(); ++tab) {
            window.tabs->setCurrentIndex(tab);
            QVERIFY(!window.grab().isNull());
        }
        // Escape closes it.
        window.activateWindow();
        // The window must be active before the key press, or Escape would not be delivered.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The key goes to the tab widget, not the window, so the window must close on Escape from
        // its children too.
        QTest::keyClick(window.tabs, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void exports_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("a file chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void exports()
    {
        QFETCH(bool, chosen);
        // The fake dialogs are shared, so messages from earlier tests are cleared first. A path
        // queued in `files` is what the fake returns as the chosen file. With nothing queued, the
        // choice acts as a cancel.
        dialogs.messages.clear();
        const QString out = dir.filePath(QStringLiteral("out.csv"));
        // Removes any output left by the earlier row, so the existence check below reflects only
        // this run.
        QFile::remove(out);
        if (chosen)
            dialogs.files.push_back(out);
        RecordsWindow window(path, dialogs);
        window.exportButton->click();
        QCOMPARE(dialogs.fileTitles.last(), u"기록 내보내기"_qs);
        QCOMPARE(QFileInfo::exists(out), chosen);
        QCOMPARE(dialogs.messages.size(), size_t(chosen ? 1 : 0));
        if (!chosen)
            return;
        // The confirmation message begins with the number of records exported: all 8, whatever
        // span is selected.
        QVERIFY(dialogs.messages[0].text.startsWith(u"기록 8개를"_qs));
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Nine CR LF line ends for eight records: one more line than there are records.
        QCOMPARE(f.readAll().count("\r\n"), 9);
    }

    void exportRefused()
    {
        dialogs.messages.clear();
        // The folder does not exist, so writing the chosen file must fail.
        dialogs.files.push_back(dir.filePath(QStringLiteral("no-such-folder/out.csv")));
        RecordsWindow window(path, dialogs);
        // Calls the slot directly instead of clicking the button. Failing to write gives exactly
        // one message, with the Error icon.
        window.exportClick();
        QCOMPARE(dialogs.messages.size(), size_t(1));
        QCOMPARE(dialogs.messages[0].icon, Dialogs::Icon::Error);
    }

    void noRecordsYet_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("summary");
        QTest::newRow("no file") << u"none.sqlite"_qs << u"아직 기록이 없습니다."_qs;
        // An empty path stands for having no records folder at all.
        QTest::newRow("no records folder") << QString() << u"아직 기록이 없습니다."_qs;
        QTest::newRow("unreadable") << u"rubbish.sqlite"_qs << u"기록을 읽을 수 없습니다."_qs;
    }
    void noRecordsYet()
    {
        QFETCH(QString, file);
        QFETCH(QString, summary);
        // Every row rewrites this 3000-byte file of 'r' characters, but only the "unreadable" row
        // opens it. It is not a database, so that row expects the read-error summary rather than
        // the no-records one.
        QFile rubbish(dir.filePath(QStringLiteral("rubbish.sqlite")));
        QVERIFY(rubbish.open(QIODevice::WriteOnly));
        rubbish.write(QByteArray(3000, 'r'));
        rubbish.close();
        RecordsWindow window(file.isEmpty() ? QString() : dir.filePath(file), dialogs);
        QCOMPARE(window.summary->text(), summary);
        // Every case falls back to the same weak-keys text, and the charts are still built, with
        // empty series.
        QCOMPARE(window.weakKeys->text(), u"아직 틀린 자판이 없습니다."_qs);
        QVERIFY(seriesOf(window.chart(Practice::Sentence, Measure::Speed), u"하루 최고"_qs).isEmpty());
    }
};

// A full QApplication main, because the window is shown and grabbed.
QTEST_MAIN(TestRecordsWindow)
#include "tst_recordswindow.moc"
