#pragma once
// The records as the charts show them: a point a day, the day's median and best.
#include "tavomi/records/practicerecord.h"

#include <QDate>
#include <map>
#include <utility>
#include <vector>

namespace suite::tavomi {

class RecordStore;

// How far back the charts look: the last 7 days, the last 30, or every day kept.
enum class Span { Week, Month, All };
// The first day a span shows, counting today; null for every day.
QDate spanStart(Span span, QDate today);

// A day's point: the median of its values (the mean of the middle two for an even count), its
// best, and how many values it had.
struct DayPoint {
    QDate day;
    double median = 0;
    double best = 0;
    int count = 0;
    friend bool operator==(const DayPoint&, const DayPoint&) = default;
};

// What a chart plots of a practice.
enum class Measure {
    Speed,     // characters a minute: more is better
    Accuracy,  // share typed right, 0 to 1: more is better
    Score,     // hits, score or count: more is better
    Seconds,   // the key drill's time to press, the race's time: less is better
    Place,     // the race's place: less is better
};
bool lessIsBetter(Measure measure);
// The measures the records window charts for a practice, in the order shown.
std::vector<Measure> measuresOf(Practice practice);
// The value of a record for a measure.
double valueOf(const PracticeRecord& record, Measure measure);

// One point a day, days in order, from values in any order; the best is the highest value, or the
// lowest where less is better.
std::vector<DayPoint> dailyPoints(std::vector<std::pair<QDate, double>> values, bool lessBetter);

// Every chart of the records window: the day points of each practice's measures for the records
// ended on or after since (all when null), and how many records they came from.
struct ChartData {
    std::map<std::pair<Practice, Measure>, std::vector<DayPoint>> series;
    int records = 0;
    const std::vector<DayPoint>& of(Practice practice, Measure measure) const;
    friend bool operator==(const ChartData&, const ChartData&) = default;
};
ChartData chartData(const RecordStore& store, QDate since);
// The same, from every record read whole (RecordStore::chartRows()): slower, the yardstick the
// tests hold chartData() to.
ChartData chartDataByRows(const RecordStore& store, QDate since);

// The keys missed most often for the share of times they were due, worst first: at most count
// keys, each due at least minimumDue times, none never missed.
std::vector<KeyCount> weakestKeys(std::vector<KeyCount> totals, int count, int minimumDue = 1);
double errorRate(const KeyCount& key);

}  // namespace suite::tavomi
