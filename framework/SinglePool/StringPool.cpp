/*
 * Moves two counters as texts go out and come back, without storing a text.
 */
#include "framework/SinglePool/StringPool.h"

#include <utility>

namespace Dunmoral {

QString StringPool::Allocate() {
    // With no spare left the count stays at zero, and the caller gets a text all the same.
    if (_spareCount > 0)
        --_spareCount;
    ++_usingCount;
    return {};
}

bool StringPool::Recycle(QString text) {
    if (text.isEmpty() && _usingCount > 0)
        --_usingCount;
    ++_spareCount;
    return true;
}

void StringPool::RecycleAll() {
    _spareCount += std::exchange(_usingCount, 0);
}

} // namespace Dunmoral
