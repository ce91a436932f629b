#pragma once

#include "framework/SinglePool/ISinglePool.h"

#include <QString>

#include <algorithm>

namespace Dunmoral {

/// Counts the texts that are out and those that are spare. Each is empty, so there is nothing more to keep.
class StringPool final : public ISinglePool<QString> {
public:
    explicit StringPool(int initCount) : _spareCount(std::max(initCount, 0)) {}

    int CatchCount() const { return _spareCount; }
    int UsingCount() const { return _usingCount; }

    QString Allocate() override;

    /// Adds a spare. Only an empty text equals one that is out, and ends its use.
    bool Recycle(QString text) override;

    void RecycleAll();

private:
    int _spareCount;
    int _usingCount = 0;
};

} // namespace Dunmoral
