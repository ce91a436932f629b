#pragma once

#include <QVector3D>

/// Vector rules that give a finite answer for a vector too short to have a direction.
namespace Dunmoral::Directions {

/// Zero for a length of 1e-5 or less.
QVector3D Normalize(const QVector3D& vector);

/// In degrees; zero if either is zero.
float Angle(const QVector3D& a, const QVector3D& b);

/// The part of `vector` along `direction`; zero if that is zero.
QVector3D Project(const QVector3D& vector, const QVector3D& direction);

} // namespace Dunmoral::Directions
