#pragma once

#include "framework/Base/DataList/CustomLinkedList.h"
#include "framework/Base/DataList/CustomLinkedListRange.h"

#include <optional>
#include <unordered_map>

namespace Dunmoral {

/// Maps each key to its values, in the order in which they were added. All values share one list, where each key has a
/// run that ends in a terminal node, so a lookup yields a range without copying. A key goes with its last value.
template <std::equality_comparable TKey, ListValue TValue>
class CustomMultiDictionary {
public:
    using Range = CustomLinkedListRange<TValue>;

    /// The number of keys.
    int Count() const { return static_cast<int>(_dictionary.size()); }

    /// Not valid for an absent key.
    Range operator[](const TKey& key) const { return TryGetValue(key).value_or(Range()); }

    std::optional<Range> TryGetValue(const TKey& key) const {
        const auto entry = _dictionary.find(key);
        return entry == _dictionary.end() ? std::nullopt : std::optional(entry->second);
    }

    bool Contains(const TKey& key) const { return _dictionary.contains(key); }
    bool Contains(const TKey& key, const TValue& value) const { return (*this)[key].Contains(value); }

    void Add(const TKey& key, TValue value) {
        if (const auto range = TryGetValue(key)) {
            _linkedList.AddBefore(*range->Terminal(), std::move(value));
            return;
        }
        const auto& first = _linkedList.AddLast(std::move(value));
        _dictionary.emplace(key, Range(&first, &_linkedList.AddLast(TValue{})));
    }

    /// Removes the key's first equal value.
    bool Remove(const TKey& key, const TValue& value) {
        const Range range = (*this)[key];
        const auto* node = range.Find(value);
        if (!node)
            return false;
        if (node == range.First()) {
            if (node->Next() == range.Terminal())
                return RemoveAll(key);
            _dictionary.at(key) = Range(node->Next(), range.Terminal());
        }
        _linkedList.Remove(*node);
        return true;
    }

    bool RemoveAll(const TKey& key) {
        const auto range = TryGetValue(key);
        if (!range)
            return false;
        _dictionary.erase(key);
        for (const auto* node = range->First(); node != range->Terminal();)
            _linkedList.Remove(*std::exchange(node, node->Next()));
        _linkedList.Remove(*range->Terminal());
        return true;
    }

    void Clear() {
        _dictionary.clear();
        _linkedList.Clear();
    }

    /// Pairs of a key and its range, in no particular order.
    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

private:
    CustomLinkedList<TValue> _linkedList;
    std::unordered_map<TKey, Range> _dictionary;
};

} // namespace Dunmoral
