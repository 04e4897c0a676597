#pragma once
// Every typing record as a CSV file a spreadsheet opens.
#include <QString>
#include <QStringList>

namespace suite::tavomi {

class RecordStore;
struct PracticeRecord;

// The header row of the export.
QStringList csvHeader();
// A record's row, in the header's order.
QStringList csvRow(const PracticeRecord& record);
// A line of the file: fields holding a comma, a double quote or a line end quoted, its quotes doubled.
QString csvLine(const QStringList& fields);
// Writes every record of the store to file, UTF-8 with a byte-order mark (so spreadsheets read the
// Korean right), CR LF line ends; the file is replaced whole or left as it was. False on failure.
bool exportCsv(const RecordStore& store, const QString& file);

}  // namespace suite::tavomi
