#pragma once
// Fixture files are kept in UTF-8 with plain line ends, so they read well in the repository; the
// program folder holds its lists in code page 949 with CR LF.
#include <QString>

namespace suite::test {

// Writes the fixture at fixturePath to target as the program folder would hold it. False when
// either file can't be opened or the target can't be written.
bool copyAsCp949(const QString& fixturePath, const QString& target);

// Gives a program folder the games' word list "\txt\타자글.txt", written from a fixture.
bool placeWordList(const QString& fixturePath, const QString& folder);

}  // namespace suite::test
