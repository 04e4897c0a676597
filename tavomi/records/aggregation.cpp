// The records as the charts show them: a point a day, the day's median and best.
#include "tavomi/records/aggregation.h"

#include "tavomi/records/recordstore.h"

#include <algorithm>
#include <array>

namespace suite::tavomi {

QDate spanStart(Span span, QDate today)
{
    switch (span) {
    // Week and Month count today as their last day: with today the 10th, Week starts on the 4th,
    // seven days in all, and Month goes back 29 days for thirty.
    case Span::Week: return today.addDays(-6);
    case Span::Month: return today.addDays(-29);
    case Span::All: break;
    }
    // All gives a null date, which the store's readers take as no lower bound, so every record is
    // read.
    return {};
}

bool lessIsBetter(Measure measure) { return measure == Measure::Seconds || measure == Measure::Place; }

std::vector<Measure> measuresOf(Practice practice)
{
    switch (practice) {
    case Practice::Sentence:
    case Practice::Page:
    case Practice::Test: return {Measure::Speed, Measure::Accuracy};
    case Practice::Key: return {Measure::Seconds, Measure::Accuracy};
    case Practice::AcidRain:
    case Practice::War:
    case Practice::WordCatch: return {Measure::Score};
    case Practice::Race: return {Measure::Seconds, Measure::Place};
    }
    return {};
}

double valueOf(const PracticeRecord& record, Measure measure)
{
    switch (measure) {
    case Measure::Speed: return record.speed;
    case Measure::Accuracy: return record.accuracy;
    case Measure::Score: return record.score;
    case Measure::Seconds: return record.seconds;
    case Measure::Place: return record.place;
    }
    return 0;
}

std::vector<DayPoint> dailyPoints(std::vector<std::pair<QDate, double>> values, bool lessBetter)
{
    // Pairs sort by day and then by value, so each day's values form one run in ascending order,
    // and its lowest and highest values sit at the run's two ends.
    std::sort(values.begin(), values.end());
    std::vector<DayPoint> points;
    for (size_t first = 0; first < values.size();) {
        size_t end = first;
        while (end < values.size() && values[end].first == values[first].first)
            ++end;
        // Sorted by day then value: the day's values lie in order between first and end.
        const size_t n = end - first;
        // The median is read by position within the day's run: values 3, 5, 9 give n = 3 and index
        // 1, so 5; values 3, 5, 9, 11 give n = 4 and the mean of 5 and 9, so 7.
        const double middle = n % 2 ? values[first + n / 2].second
                                    : (values[first + n / 2 - 1].second + values[first + n / 2].second) / 2;
        // Because the run is ascending, the best is its first value where less is better and its
        // last value otherwise.
        points.push_back({values[first].first, middle, lessBetter ? values[first].second : values[end - 1].second,
                          int(n)});
        first = end;
    }
    return points;
}

const std::vector<DayPoint>& ChartData::of(Practice practice, Measure measure) const
{
    // A missing series returns this static empty vector, so the caller still gets a reference that
    // stays valid.
    static const std::vector<DayPoint> none;
    const auto found = series.find({practice, measure});
    return found == series.end() ? none : found->second;
}

ChartData chartData(const RecordStore& store, QDate since)
{
    // Each practice's first and second measure gather their values in lists of their own, found
    // by the practice's number rather than looked up for every record.
    std::array<std::array<std::vector<std::pair<QDate, double>>, 2>, PracticeKinds> values;
    ChartData data;
    // Every record fills both lists, even for a practice with one measure; that practice's second
    // list is never read below.
    store.chartValues(since, [&](Practice practice, QDate day, double first, double second) {
        ++data.records;
        auto& lists = values[size_t(practice)];
        lists[0].emplace_back(day, first);
        lists[1].emplace_back(day, second);
    });
    for (int p = 0; p < PracticeKinds; ++p) {
        const std::vector<Measure> measures = measuresOf(Practice(p));
        // Only as many lists as the practice has measures become series, so Score-only games
        // produce one series; lists left empty make no entry at all.
        for (size_t i = 0; i < measures.size() && i < 2; ++i)
            if (!values[size_t(p)][i].empty())
                data.series[{Practice(p), measures[i]}] =
                    dailyPoints(std::move(values[size_t(p)][i]), lessIsBetter(measures[i]));
    }
    return data;
}

ChartData chartDataByRows(const RecordStore& store, QDate since)
{
    std::map<std::pair<Practice, Measure>, std::vector<std::pair<QDate, double>>> values;
    ChartData data;
    // Every measure of each record goes into the map's list for its (practice, measure) pair, so
    // no list is ever created empty.
    store.chartRows(since, [&](const PracticeRecord& r) {
        ++data.records;
        for (Measure m : measuresOf(r.practice))
            values[{r.practice, m}].emplace_back(r.at.date(), valueOf(r, m));
    });
    for (auto& [key, list] : values)
        data.series[key] = dailyPoints(std::move(list), lessIsBetter(key.second));
    return data;
}

// A key never due gets a rate of zero instead of a division by zero.
double errorRate(const KeyCount& key) { return key.expected > 0 ? double(key.errors) / key.expected : 0.0; }

std::vector<KeyCount> weakestKeys(std::vector<KeyCount> totals, int count, int minimumDue)
{
    // Keys never missed, or due fewer than minimumDue times, are dropped before sorting.
    std::erase_if(totals, [&](const KeyCount& k) { return k.errors == 0 || k.expected < minimumDue; });
    // Equal rates go to the key with more errors: 5 of 10 comes before 2 of 4. Full ties keep
    // their input order because the sort is stable.
    std::stable_sort(totals.begin(), totals.end(), [](const KeyCount& a, const KeyCount& b) {
        const double ra = errorRate(a), rb = errorRate(b);
        return ra != rb ? ra > rb : a.errors > b.errors;
    });
    if (totals.size() > size_t(count))
        totals.resize(size_t(count));
    return totals;
}

}  // namespace suite::tavomi
