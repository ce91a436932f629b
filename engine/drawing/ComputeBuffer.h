/*
 * Keeps a named array of records for the GPU together with their number, which the untyped bytes
 * alone would not tell.
 */
#pragma once

#include "engine/drawing/GpuData.h"

#include <QString>

namespace Engine {

/// Records that a shader reads as a storage buffer.
class ComputeBuffer {
public:
    explicit ComputeBuffer(QString name) : _name(std::move(name)) {}

    const QString& Name() const { return _name; }
    std::size_t Count() const { return _count; }
    const GpuData& Data() const { return _data; }

    template <typename Record>
    void SetData(std::vector<Record> records) {
        // Read before the move below empties the vector.
        _count = records.size();
        // A new array each time, so copies of the old data stay as they were.
        _data = GpuData(std::move(records));
    }

private:
    QString _name;
    std::size_t _count = 0;
    GpuData _data;
};

} // namespace Engine
