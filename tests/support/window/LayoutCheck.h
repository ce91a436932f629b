#pragma once

#include <QStringList>

class QQuickItem;

namespace Testing {

/// A line for each text under `root` that is cut off, wraps inside a word, spills out of its place or runs into
/// another, and for each control too small for a finger. A label that `elides` on purpose may be cut off.
QStringList LayoutFaults(QQuickItem& root);

} // namespace Testing
