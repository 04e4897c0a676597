// Acid Rain's score table "\xkwk.txt" as a user may have replaced or damaged it.
#include "fuzz/check.h"
#include "fuzz/scratchfolder.h"
#include "shared/core/text/cp949.h"
#include "shared/core/text/programfolder.h"
#include "tavomi/acidrain/scoretable.h"

using namespace suite;
using namespace suite::tavomi;
using suite::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFolder folder;
    const QString file = QStringLiteral("\\xkwk.txt");
    folder.put(file, data, size);
    ScoreTable table = readScoreTable(file);

    // Ten sound records, whatever the file holds.
    bool holdable = true;
    for (const ScoreRecord& record : table) {
        check(!record.name.isEmpty(), "every record has a name");
        check(record.name == recordName(record.name), "names keep the record format");
        check(record.score >= ScoreMin && record.score <= ScoreMax, "scores within 16 bits");
        holdable = holdable && cp949CanHold(record.name);
    }
    // What the table writes reads back as it was, when CP949 holds its names.
    if (holdable) {
        const QByteArray written = formatScoreTable(table);
        folder.put(file, reinterpret_cast<const uint8_t*>(written.constData()), size_t(written.size()));
        check(readScoreTable(file) == table, "the written table reads back");
    }

    const int place = placeNewcomer(table, {QStringLiteral("x"), table[4].score});
    check(place >= 0 && place <= 10, "a place from 0 to 10");
    scoreListing(table, place);
    return 0;
}
