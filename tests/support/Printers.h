/*
 * Lets GoogleTest print Qt strings, byte arrays and vectors readably, and adds matchers for
 * contained text and for nearby points.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector3D>

#include <gmock/gmock.h>

#include <ostream>

// The overloads stand in the global namespace, as Qt's types do, because GoogleTest finds them by
// argument-dependent lookup.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const QVector3D& vector, std::ostream* out) {
    *out << '(' << vector.x() << ", " << vector.y() << ", " << vector.z() << ')';
}

namespace Testing {

MATCHER_P(HasText, part, "holds \"" + QString(part).toStdString() + '"') {
    return arg.contains(part);
}

MATCHER_P(IsNear, point, "is near " + testing::PrintToString(point)) {
    return (arg - point).length() < 1e-4F;
}

} // namespace Testing
