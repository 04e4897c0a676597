// Item files (word and sentence lists, any list the programs read through readItems): the
// CP949 or UTF-8 decoding, the item rules and the word list drawn from them.
#include "fuzz/check.h"
#include "fuzz/scratchfolder.h"
#include "shared/core/text/cp949.h"
#include "shared/core/text/itemreader.h"
#include "shared/core/text/wordlist.h"

using namespace suite;
using suite::fuzz::check;

namespace {

constexpr char16_t Replacement = u'\uFFFD';

// Counts the programs read: one item, a score table's twenty, a word list of a few hundred.
constexpr int Counts[] = {1, 20, 300};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFolder folder;
    const QString file = QStringLiteral("\\list.txt");
    folder.put(file, data, size);
    for (const int count : Counts) {
        const QStringList items = readItems(file, count);
        // Always positions 0 to count, position 0 empty, whatever the file holds.
        check(items.size() == count + 1 && items.first().isEmpty(), "positions 0 to count");
        const WordList words(items);
        for (int position = 0; position <= count + 1; ++position)
            check(words.isEmpty() == words.at(position).isEmpty(), "a word wherever the list has one");
    }

    // Text that decoded from CP949 without a fault encodes back to the same text.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = decodeCp949(bytes);
    if (!text.contains(QChar(Replacement))) {
        check(cp949CanHold(text), "CP949 holds what it decoded");
        check(decodeCp949(encodeCp949(text)) == text, "CP949 round trip");
    }
    return 0;
}
