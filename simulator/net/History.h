#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace Simulator {

/// What a peer has received, kept for tests to look at. Only the newest entries stay, so a long run does not grow.
template <typename Entry>
class History {
public:
    void Add(Entry entry) {
        if (_entries.size() == Capacity)
            _entries.pop_front();
        _entries.push_back(std::move(entry));
    }

    std::vector<Entry> All() const { return {_entries.begin(), _entries.end()}; }

private:
    static constexpr std::size_t Capacity = 4096;

    std::deque<Entry> _entries;
};

} // namespace Simulator
