#pragma once

#include <QVector3D>

namespace Dunmoral::Geometry {

/// One ring of a pipe.
struct PipePoint {
    QVector3D Location;  ///< On the centre line.
    QVector3D Direction; ///< Along the centre line, of any length.
};

} // namespace Dunmoral::Geometry
