/*
 * Picks the mount point names out of a source table, keeping duplicates.
 */
#include "Scripts/Common/DroxNtrip/SourceTable.h"

namespace Quorvel::Common::DroxNtrip {

QStringList ReadMountPoints(const QString& table) {
    QStringList names;
    for (const QString& line : table.split('\n')) {
        // "STR;ABC;Town" gives "ABC". The carriage return matters when the name is the line's last
        // field.
        if (line.startsWith("STR;"))
            names.append(line.section(';', 1, 1).remove('\r'));
    }
    names.sort();
    return names;
}

} // namespace Quorvel::Common::DroxNtrip
