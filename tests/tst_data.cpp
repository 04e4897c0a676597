// The data the build puts into the program folder: lists the programs read through readItems,
// wave effects and MIDI tracks they play, and the list converter that guards the lists.
#include "shared/core/text/cp949.h"
#include "shared/core/text/itemreader.h"
#include "shared/core/text/programfolder.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using namespace suite;

namespace {

// Checks the data the build puts in the program folder (the item lists read through readItems, the
// MIDI tracks, the wave effects) and the list converter that guards the lists. Small byte-order
// readers feed a hand-written Standard MIDI File parser: readMidi walks the MTrk chunks and hands
// each one to readTrack, and every track adds into one shared Midi record. seconds then turns that
// record's tempo map into a playing time. The wave test reads RIFF header fields at fixed offsets,
// and the converter test runs the tool as its own process. initTestCase fails the run when
// SUITE_DIR is unset and otherwise passes it to setProgramFolder before any test reads data.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// These do no bounds check of their own; readMidi checks the chunk sizes before it reads at an
// offset.
quint32 be32(const QByteArray& b, qsizetype at) { return qFromBigEndian<quint32>(b.constData() + at); }
quint16 be16(const QByteArray& b, qsizetype at) { return qFromBigEndian<quint16>(b.constData() + at); }
quint32 le32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 le16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// What a Standard MIDI File holds, as far as playing it goes.
struct Midi {
    QString error;  // empty when the file parsed
    int format = -1;
    int division = 0;
    int trackCount = 0;
    QMap<qint64, quint32> tempos;  // tick -> microseconds a quarter
    qint64 endTick = 0;            // the latest End of Track
    int notes = 0;
    // In the order each channel first plays a note, across all tracks.
    QList<int> channelsWithNotes;
    QSet<int> fullVolume;  // channels given CC7 = 127 and CC11 = 127 before their first note
};

// Reads one MTrk body: delta times, running status, meta and system exclusive events.
QString readTrack(const QByteArray& b, qsizetype at, qsizetype end, Midi& midi)
{
    // Absolute tick of the current event, summed from the delta times.
    qint64 tick = 0;
    // The running status: 0 means there is none, so a data byte in status position is refused.
    int status = 0;
    // Kept per track, so a controller counts only when its own track sends it before the note.
    QSet<int> volume, expression;
    bool ended = false;
    // A variable-length number: up to four bytes of seven bits each, where a set high bit means
    // another byte follows. For example 0x81 0x00 gives 128. A fourth byte that still has the high
    // bit, or the end of the track, fails.
    const auto varLength = [&](quint32& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (at >= end)
                return false;
            const quint8 byte = quint8(b[at++]);
            value = (value << 7) | (byte & 0x7F);
            if (!(byte & 0x80))
                return true;
        }
        return false;
    };
    while (at < end) {
        // End of Track must be the track's last event.
        if (ended)
            return QStringLiteral("events after End of Track");
        quint32 delta = 0;
        if (!varLength(delta))
            return QStringLiteral("bad delta time");
        tick += delta;
        // A byte without the high bit starts the data of the previous status (running status) and
        // is not consumed here.
        int byte = quint8(b[at]);
        if (byte & 0x80) {
            status = byte;
            ++at;
        } else if (status == 0) {
            return QStringLiteral("running status without a status");
        }
        if (status == 0xFF) {
            if (at >= end)
                return QStringLiteral("truncated meta event");
            const int type = quint8(b[at++]);
            quint32 length = 0;
            // Checked against the track's end, not the file's, so a meta event cannot spill into
            // the next chunk.
            if (!varLength(length) || at + length > end)
                return QStringLiteral("truncated meta event");
            // The tempo is 24 bits of microseconds per quarter, high byte first; 0x07 0xA1 0x20
            // gives 500000. A later change at the same tick overwrites the earlier one.
            if (type == 0x51 && length == 3)
                midi.tempos[tick] = (quint32(quint8(b[at])) << 16) | (quint32(quint8(b[at + 1])) << 8) | quint8(b[at + 2]);
            // endTick takes the maximum over all tracks, because the Midi record is shared.
            if (type == 0x2F) {
                ended = true;
                midi.endTick = qMax(midi.endTick, tick);
            }
            at += length;
            // Meta and system exclusive events cancel running status, so a following data byte is
            // refused instead of being read as a channel message.
            status = 0;
        } else if (status == 0xF0 || status == 0xF7) {
            quint32 length = 0;
            if (!varLength(length) || at + length > end)
                return QStringLiteral("truncated system exclusive");
            at += length;
            status = 0;
        } else {
            const int kind = status & 0xF0;
            const int channel = status & 0x0F;
            // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other
            // channel messages carry two.
            const int size = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            if (at + size > end)
                return QStringLiteral("truncated channel message");
            const int a = quint8(b[at]);
            const int v = size == 2 ? quint8(b[at + 1]) : 0;
            at += size;
            if (kind == 0xB0 && a == 7 && v == 127)
                volume.insert(channel);
            if (kind == 0xB0 && a == 11 && v == 127)
                expression.insert(channel);
            // A note-on with velocity 0 acts as a note-off and is not counted.
            if (kind == 0x90 && v > 0) {
                if (!midi.channelsWithNotes.contains(channel)) {
                    midi.channelsWithNotes.append(channel);
                    // Full volume is judged only at the channel's first note anywhere in the file,
                    // so controllers that arrive later, or in another track, do not help.
                    if (volume.contains(channel) && expression.contains(channel))
                        midi.fullVolume.insert(channel);
                }
                ++midi.notes;
            }
        }
    }
    return ended ? QString() : QStringLiteral("no End of Track");
}

Midi readMidi(const QByteArray& b)
{
    Midi midi;
    // The header chunk must be exactly 6 bytes long: format, declared track count and division.
    if (b.size() < 14 || !b.startsWith("MThd") || be32(b, 4) != 6) {
        midi.error = QStringLiteral("no MThd header");
        return midi;
    }
    midi.format = be16(b, 8);
    const int declared = be16(b, 10);
    midi.division = be16(b, 12);
    qsizetype at = 14;
    // Every chunk after the header must be MTrk; any other chunk type fails the file.
    while (at < b.size()) {
        if (at + 8 > b.size() || b.mid(at, 4) != "MTrk") {
            midi.error = QStringLiteral("chunk at byte %1 is not MTrk").arg(at);
            return midi;
        }
        const qsizetype end = at + 8 + be32(b, at + 4);
        if (end > b.size()) {
            midi.error = QStringLiteral("track %1 runs past the end").arg(midi.trackCount);
            return midi;
        }
        const QString error = readTrack(b, at + 8, end, midi);
        if (!error.isEmpty()) {
            midi.error = QStringLiteral("track %1: %2").arg(midi.trackCount).arg(error);
            return midi;
        }
        // Counted only after the track parses, so error messages name the track by its zero-based
        // index.
        ++midi.trackCount;
        at = end;
    }
    if (midi.trackCount != declared)
        midi.error = QStringLiteral("%1 tracks, the header says %2").arg(midi.trackCount).arg(declared);
    return midi;
}

// Seconds from the start to the last End of Track, through every tempo change.
double seconds(const Midi& midi)
{
    // For example, with a division of 480, no tempo events and an end at tick 96000, the loop is
    // skipped and the result is 96000 × 500000 / 480 / 1e6 = 100 s. The caller checks first that
    // the division is positive.
    double total = 0;
    qint64 tick = 0;
    quint32 tempo = 500000;  // the default: 120 quarters a minute
    // Tempo changes at or after the last End of Track do not affect the length.
    for (auto it = midi.tempos.cbegin(); it != midi.tempos.cend() && it.key() < midi.endTick; ++it) {
        total += double(it.key() - tick) * tempo / midi.division / 1e6;
        tick = it.key();
        tempo = it.value();
    }
    return total + double(midi.endTick - tick) * tempo / midi.division / 1e6;
}

}  // namespace

class TestData : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariable("SUITE_DIR").isEmpty(), "SUITE_DIR names the program folder");
        setProgramFolder(qEnvironmentVariable("SUITE_DIR"));
    }

    void listItems_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("maxLength");  // 0: no limit

        QTest::newRow("Korean words") << "\\txt\\타자글.txt" << "words-ko.txt" << 200 << 0;
        QTest::newRow("English words") << "\\txt\\타자영문.txt" << "words-en.txt" << 100 << 0;
        QTest::newRow("sentences") << "\\txt\\타자문장.txt" << "sentences.txt" << 100 << 22;
    }

    // Every position the games and drills may draw holds its own item.
    void listItems()
    {
        QFETCH(QString, path);
        QFETCH(int, count);
        QFETCH(int, maxLength);
        // The returned list holds count + 1 entries; only positions 1 to count are checked here.
        const QStringList items = readItems(path, count);
        QCOMPARE(items.size(), count + 1);
        QSet<QString> seen;
        for (int i = 1; i <= count; ++i) {
            const QString& item = items[i];
            QVERIFY2(!item.trimmed().isEmpty(), qPrintable(QStringLiteral("item %1 is empty").arg(i)));
            QVERIFY2(item == item.trimmed(), qPrintable(QStringLiteral("item %1 has blanks around it").arg(i)));
            QVERIFY2(!item.contains(QChar::ReplacementCharacter), qPrintable(item));
            if (maxLength > 0)
                QVERIFY2(item.toUcs4().size() <= maxLength, qPrintable(item));
            QVERIFY2(!seen.contains(item), qPrintable(QStringLiteral("item %1 repeats %2").arg(i).arg(item)));
            seen.insert(item);
        }
    }

    // Uses the same rows; this test reads the source column that listItems ignores.
    void listRoundTrip_data() { listItems_data(); }

    // The CP949 file says exactly what the UTF-8 source says, one CR LF line each.
    void listRoundTrip()
    {
        QFETCH(QString, path);
        QFETCH(QString, source);
        const QByteArray bytes = readAll(dataPath(path));
        QVERIFY(!bytes.isEmpty());
        // Every LF must belong to a CR LF, so no bare LF line end is allowed.
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
        QVERIFY(bytes.endsWith("\r\n"));
        const QString text = decodeCp949(bytes);
        QVERIFY(!text.contains(QChar::ReplacementCharacter));
        // Encoding the decoded text must give the same bytes back, which shows the decoding lost
        // nothing.
        QCOMPARE(encodeCp949(text), bytes);
        QString expected = QString::fromUtf8(readAll(QStringLiteral(SUITE_LIST_SOURCES "/") + source));
        QVERIFY(!expected.isEmpty());
        // The UTF-8 source is compared after CR LF becomes LF, so the source must use LF line ends
        // and end with one.
        QCOMPARE(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), expected);
    }

    void midiTrack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("period");  // seconds before the program starts it over

        QTest::newRow("Toheart") << "Toheart.mid" << 175.0;
        QTest::newRow("31") << "31.mid" << 120.0;
        QTest::newRow("11") << "11.mid" << 155.0;
        QTest::newRow("Ahead on Our Way") << "2-02 Ahead on Our Way Midi.mid" << 100.0;
        QTest::newRow("12") << "12.mid" << 60.0;
        QTest::newRow("34") << "34.mid" << 120.0;
        QTest::newRow("Hero") << "Hero.mid" << 250.0;
        QTest::newRow("Yestrday") << "Yestrday.mid" << 120.0;
    }

    // A format 1 file a synthesiser plays for about the track's period, every part at full
    // volume and expression.
    void midiTrack()
    {
        QFETCH(QString, name);
        QFETCH(double, period);
        const Midi midi = readMidi(readAll(dataPath(QStringLiteral("\\sound\\") + name)));
        QVERIFY2(midi.error.isEmpty(), qPrintable(midi.error));
        QCOMPARE(midi.format, 1);
        // Division values with the high bit set mean SMPTE timing, which seconds cannot use.
        QVERIFY(midi.division > 0 && midi.division < 0x8000);  // ticks a quarter, not SMPTE
        QVERIFY(midi.trackCount >= 3);                         // tempo track and at least two parts
        QVERIFY(!midi.tempos.isEmpty());
        QVERIFY(midi.notes > 100);
        const double length = seconds(midi);
        // Within 15 % of the period; for example, a period of 120 s accepts 102 to 138 s.
        QVERIFY2(std::abs(length - period) <= 0.15 * period,
                 qPrintable(QStringLiteral("%1 s for a period of %2 s").arg(length).arg(period)));
        QVERIFY(midi.channelsWithNotes.size() >= 2);
        for (int channel : midi.channelsWithNotes)
            QVERIFY2(midi.fullVolume.contains(channel), qPrintable(QStringLiteral("channel %1").arg(channel + 1)));
    }

    void waveEffect_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");

        QTest::newRow("Tavomi's opening") << "\\sound\\Start.wav" << 1.5 << 2.0;
        QTest::newRow("leaving") << "\\End.wav" << 0.6 << 1.3;
        QTest::newRow("alarm") << "\\sound\\Call.wav" << 1.5 << 2.5;
        QTest::newRow("key") << "\\THEME ME.wav" << 0.03 << 0.12;
        QTest::newRow("war hit") << "\\sound\\THEME MI.wav" << 0.3 << 0.8;
        QTest::newRow("war reinforcements") << "\\sound\\THEME AS.wav" << 0.5 << 1.0;
    }

    // 16-bit PCM mono, levelled near -3 dBFS, starting and ending at silence.
    void waveEffect()
    {
        QFETCH(QString, path);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const QByteArray b = readAll(dataPath(path));
        // 44 bytes is the smallest RIFF WAVE file with a 16-byte fmt chunk and a data chunk
        // header.
        QVERIFY(b.size() > 44);
        QVERIFY(b.startsWith("RIFF"));
        // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
        QCOMPARE(qsizetype(le32(b, 4)) + 8, b.size());
        QCOMPARE(b.mid(8, 4), QByteArray("WAVE"));
        QCOMPARE(b.mid(12, 4), QByteArray("fmt "));
        QCOMPARE(le16(b, 20), quint16(1));  // PCM
        QCOMPARE(le16(b, 22), quint16(1));  // mono
        const quint32 rate = le32(b, 24);
        QVERIFY(rate == 22050 || rate == 44100);
        // Byte rate and block align follow from mono 16-bit audio: 2 bytes a frame, so 44100 Hz
        // gives 88200 bytes a second.
        QCOMPARE(le32(b, 28), rate * 2);
        QCOMPARE(le16(b, 32), quint16(2));
        QCOMPARE(le16(b, 34), quint16(16));
        // The data chunk must follow the fmt chunk directly. The fmt body starts at byte 20, so
        // adding its size from byte 16 finds the next chunk; a 16-byte fmt puts "data" at 36 and
        // the samples at 44.
        const qsizetype data = 20 + qsizetype(le32(b, 16));
        QCOMPARE(b.mid(data, 4), QByteArray("data"));
        const qsizetype size = le32(b, data + 4);
        QCOMPARE(data + 8 + size, b.size());

        const qsizetype count = size / 2;
        // The duration bounds below keep count above zero, which the last-sample read relies on.
        const double duration = double(count) / rate;
        QVERIFY2(duration >= shortest && duration <= longest, qPrintable(QString::number(duration)));
        int peak = 0;
        for (qsizetype i = 0; i < count; ++i)
            peak = qMax(peak, std::abs(int(qint16(le16(b, data + 8 + 2 * i)))));
        // For example, a peak of 23197 gives about -3.0 dBFS; the accepted range of -4 to -2 dBFS
        // is a peak of about 20675 to 26029.
        const double dbfs = 20 * std::log10(peak / 32768.0);
        QVERIFY2(dbfs > -4.0 && dbfs < -2.0, qPrintable(QString::number(dbfs)));
        const int first = std::abs(int(qint16(le16(b, data + 8))));
        const int last = std::abs(int(qint16(le16(b, data + 8 + 2 * (count - 1)))));
        QVERIFY(first < 330 && last < 330);  // under 1 % of full scale
    }

    void textconv_data()
    {
        QTest::addColumn<QByteArray>("input");  // UTF-8
        QTest::addColumn<QStringList>("options");
        // An empty output marks a row where the tool must refuse; message then only needs to
        // appear somewhere in its standard error.
        QTest::addColumn<QByteArray>("output");  // expected CP949; empty when the tool must refuse
        QTest::addColumn<QString>("message");    // part of the refusal

        const QByteArray skySea = "\xC7\xCF\xB4\xC3\r\n\xB9\xD9\xB4\xD9\r\n";  // 하늘, 바다
        QTest::newRow("CP949, CR LF") << QByteArray("하늘\n바다\n") << QStringList{"--min-items", "2"} << skySea
                                      << QString();
        QTest::newRow("CR LF source, no last line end")
            << QByteArray("하늘\r\n바다") << QStringList{"--max-length", "2"} << skySea << QString();
        QTest::newRow("quoted comma") << QByteArray("\"하늘,바다\"\n") << QStringList{"--max-length", "5"}
                                      << QByteArray("\"\xC7\xCF\xB4\xC3,\xB9\xD9\xB4\xD9\"\r\n") << QString();
        QTest::newRow("emoji") << QByteArray("하늘\n\xF0\x9F\x98\x80\n") << QStringList() << QByteArray()
                               << "line 2: U+1F600";
        QTest::newRow("Thai letter") << QByteArray("\xE0\xB8\x81") << QStringList() << QByteArray() << "U+0E01";
        QTest::newRow("line too long") << QByteArray("하늘\n가나다라마\n") << QStringList{"--max-length", "4"}
                                       << QByteArray() << "line 2: 5 characters";
        QTest::newRow("too few items") << QByteArray("하늘\n바다\n") << QStringList{"--min-items", "3"}
                                       << QByteArray() << "2 items";
        QTest::newRow("unquoted comma") << QByteArray("하늘,바다\n") << QStringList() << QByteArray() << "comma";
        QTest::newRow("empty line") << QByteArray("하늘\n\n바다\n") << QStringList() << QByteArray() << "line 2";
        QTest::newRow("not UTF-8") << QByteArray("\xC7\xCF\xB4\xC3\n") << QStringList() << QByteArray()
                                   << "not UTF-8";
    }

    // The converter writes the list or, refusing it, writes nothing and fails the build step.
    void textconv()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, output);
        QFETCH(QString, message);
        // A fresh folder, so any out.txt found afterwards can only have come from the tool.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString in = dir.filePath(QStringLiteral("in.txt"));
        const QString out = dir.filePath(QStringLiteral("out.txt"));
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(input);
        file.close();

        QProcess tool;
        // The converter's path comes from the build's SUITE_TEXTCONV definition; the options come
        // before the input and output paths.
        tool.start(QStringLiteral(SUITE_TEXTCONV), options + QStringList{in, out});
        QVERIFY(tool.waitForFinished(30000));
        const QString errors = QString::fromLocal8Bit(tool.readAllStandardError());
        // A normal exit means the tool did not crash, so a nonzero exit code below is its own
        // deliberate refusal.
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        if (output.isEmpty()) {
            QVERIFY(tool.exitCode() != 0);
            QVERIFY2(errors.contains(message), qPrintable(errors));
            // A refused list must leave no output file at all, not even an empty or partial one.
            QVERIFY(!QFile::exists(out));
        } else {
            QVERIFY2(tool.exitCode() == 0, qPrintable(errors));
            QCOMPARE(readAll(out), output);
        }
    }
};

// QTEST_GUILESS_MAIN builds the test program without creating a GUI application object.
QTEST_GUILESS_MAIN(TestData)
#include "tst_data.moc"
