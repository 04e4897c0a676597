// Why a file of the suite could not be written, in words the user can act on.
#pragma once
#include <QString>

namespace suite::portavo {

// Looks again at the place after a failed write, as that write went: the name itself, the folder
// it lies in, and a trial copy beside it (whose error tells a full disk or a read-only disk from a
// folder closed to this user). Leaves nothing behind.
QString whyNotWritten(const QString& path);

}  // namespace suite::portavo
