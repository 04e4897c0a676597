/*
 * Checks each control's geometry in pixels against its pinned twips place, converted through
 * twipsRect, and reports every mismatch as one line.
 */
#include "tests/support/pinnedplaces.h"

#include "shared/core/twips.h"

#include <QWidget>

namespace suite::test {

QString misplaced(std::initializer_list<PinnedPlace> places)
{
    QString out;
    for (const PinnedPlace& p : places) {
        const QRect at = p.control->geometry();
        const QRect want = twipsRect(p.twips);
        // Position and size are compared together, so a control in the right place but of the
        // wrong size is still listed.
        if (at != want)
            out += QStringLiteral("%1 at %2,%3 %4x%5 instead of %6,%7 %8x%9\n")
                       .arg(QLatin1String(p.name))
                       .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())
                       .arg(want.x()).arg(want.y()).arg(want.width()).arg(want.height());
    }
    return out;
}

}  // namespace suite::test
