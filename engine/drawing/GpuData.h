#pragma once

#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace Engine {

/// An array on its way to the GPU. It never changes, so the render thread reads it without a lock, and an array that
/// is there already is known by its address. Copies share the items.
class GpuData {
public:
    GpuData() = default;

    template <typename T>
    requires std::is_trivially_copyable_v<T>
    explicit GpuData(std::vector<T> items) {
        auto owner = std::make_shared<const std::vector<T>>(std::move(items));
        _bytes = std::as_bytes(std::span(*owner));
        _owner = std::move(owner);
    }

    bool IsEmpty() const { return _bytes.empty(); }
    std::span<const std::byte> Bytes() const { return _bytes; }

    /// T is the type that the array was made from.
    template <typename T>
    std::span<const T> Items() const {
        return {reinterpret_cast<const T*>(_bytes.data()), _bytes.size() / sizeof(T)};
    }

    /// The same array, not merely an equal one.
    bool operator==(const GpuData& other) const { return _bytes.data() == other._bytes.data(); }

private:
    std::shared_ptr<const void> _owner;
    std::span<const std::byte> _bytes;
};

} // namespace Engine
