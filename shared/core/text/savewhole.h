#pragma once
#include <QByteArray>
#include <QString>

namespace suite {

// Writes a file of the suite whole or not at all: through a copy renamed over it, so a crash or
// a kill at any moment leaves the old file or the new one. On a write error (a full disk) the
// copy is dropped, the old file stays and false is returned. Copies left by a write killed
// before its rename are cleared first, so crashes never pile them up in the user's folder.
bool saveWhole(const QString& path, const QByteArray& bytes);

}  // namespace suite
