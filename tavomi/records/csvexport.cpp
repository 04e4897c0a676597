// Every typing record as a CSV file a spreadsheet opens.
#include "tavomi/records/csvexport.h"

#include "tavomi/records/recordstore.h"
#include "tavomi/records/typingtally.h"

#include <QSaveFile>

namespace suite::tavomi {
namespace {

// Fixed notation with one decimal: an accuracy of 0.95 times 100 is written as "95.0".
QString number(double value) { return QString::number(value, 'f', 1); }

bool typing(Practice p) { return p == Practice::Sentence || p == Practice::Page || p == Practice::Test; }

}  // namespace

QStringList csvHeader()
{
    return {QStringLiteral("날짜"),     QStringLiteral("시각"),      QStringLiteral("연습"),
            QStringLiteral("타수"),     QStringLiteral("정확도(%)"), QStringLiteral("글자 수"),
            QStringLiteral("초"),       QStringLiteral("글"),        QStringLiteral("물은 자판"),
            QStringLiteral("누른 자판"), QStringLiteral("언어"),      QStringLiteral("단계"),
            QStringLiteral("결과"),     QStringLiteral("점수"),      QStringLiteral("제한 시간"),
            QStringLiteral("난이도"),   QStringLiteral("등수"),      QStringLiteral("틀린 자판")};
}

QStringList csvRow(const PracticeRecord& r)
{
    // These flags pick which measure columns are filled for a practice; the others stay empty,
    // matching the columns the store writes as NULL.
    const bool drill = typing(r.practice);
    const bool key = r.practice == Practice::Key;
    const bool scored = r.practice == Practice::AcidRain || r.practice == Practice::War || r.practice == Practice::WordCatch;
    const bool race = r.practice == Practice::Race;
    // Only keys missed at least once are listed, each as its label with errors over times due,
    // such as "a 2/7", and the entries are joined with "; ".
    QStringList missed;
    for (const KeyCount& k : r.keys)
        if (k.errors > 0)
            missed << QStringLiteral("%1 %2/%3").arg(keyLabel(k.stroke)).arg(k.errors).arg(k.expected);
    return {r.at.date().toString(Qt::ISODate),
            r.at.time().toString(QStringLiteral("HH:mm:ss")),
            practiceName(r.practice),
            drill ? QString::number(r.speed) : QString(),
            drill || key ? number(r.accuracy * 100) : QString(),
            drill ? QString::number(r.characters) : QString(),
            drill || key || race ? number(r.seconds) : QString(),
            r.passage,
            r.asked,
            r.pressed,
            r.language,
            r.level,
            r.outcome,
            scored ? QString::number(r.score) : QString(),
            r.practice == Practice::WordCatch ? number(r.timeLimit) : QString(),
            r.difficulty,
            race ? QString::number(r.place) : QString(),
            missed.join(QStringLiteral("; "))};
}

QString csvLine(const QStringList& fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields) {
        // A field is quoted only when it holds a comma, a quote or a line end; inside it each
        // quote is doubled, so a"b is written as "a""b".
        if (f.contains(QLatin1Char(',')) || f.contains(QLatin1Char('"')) || f.contains(QLatin1Char('\n'))
            || f.contains(QLatin1Char('\r'))) {
            QString quoted = f;
            quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
            out << QLatin1Char('"') + quoted + QLatin1Char('"');
        } else {
            out << f;
        }
    }
    return out.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

bool exportCsv(const RecordStore& store, const QString& file)
{
    // QSaveFile writes elsewhere until commit; returning before commit leaves the existing file as
    // it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write("\xEF\xBB\xBF");
    out.write(csvLine(csvHeader()).toUtf8());
    bool ok = true;
    // After the first failed write, ok stays false and the short-circuit skips every later write.
    // Passing true reads each unit's keys so the missed-keys column is filled.
    store.forEach([&](const PracticeRecord& r) { ok = ok && out.write(csvLine(csvRow(r)).toUtf8()) >= 0; }, true);
    // The target is replaced only when every write succeeded and commit succeeds.
    return ok && out.commit();
}

}  // namespace suite::tavomi
