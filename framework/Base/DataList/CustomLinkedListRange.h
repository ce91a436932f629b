#pragma once

#include "engine/core/Error.h"
#include "framework/Base/DataList/LinkedListNode.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>

namespace Dunmoral {

/// A live view of the nodes from a first one up to, not including, a terminal one, or else to the end of their list.
template <ListValue T>
class CustomLinkedListRange : public std::ranges::view_base {
public:
    using Node = LinkedListNode<T>;
    using value_type = T;

    /// Looks one node ahead, so that a loop may remove the value at which it stands.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const Node* node, const Node* terminal)
            : _node(node == terminal ? nullptr : node), _next(_node ? _node->Next() : nullptr), _terminal(terminal) {}

        const Node* GetNode() const { return _node; }
        const T& operator*() const { return _node->value; }
        const T* operator->() const { return &_node->value; }
        bool operator==(const const_iterator& other) const { return _node == other._node; }

        const_iterator& operator++() { return *this = {_next, _terminal}; }
        const_iterator operator++(int) { return std::exchange(*this, ++const_iterator(*this)); }

    private:
        const Node* _node = nullptr;
        const Node* _next = nullptr;
        const Node* _terminal = nullptr;
    };

    /// Not valid: it counts and contains nothing, and cannot be walked.
    CustomLinkedListRange() = default;

    CustomLinkedListRange(const Node* first, const Node* terminal) : _first(first), _terminal(terminal) {
        RequireValid();
    }

    bool IsValid() const { return _first && _terminal && _first != _terminal; }
    const Node* First() const { return _first; }
    const Node* Terminal() const { return _terminal; }

    int Count() const { return IsValid() ? static_cast<int>(std::distance(begin(), end())) : 0; }
    bool Contains(const T& value) const { return Find(value) != nullptr; }
    const Node* Find(const T& value) const { return IsValid() ? std::find(begin(), end(), value).GetNode() : nullptr; }

    const_iterator begin() const {
        RequireValid();
        return {_first, _terminal};
    }
    const_iterator end() const { return {}; }

private:
    void RequireValid() const {
        if (!IsValid())
            throw Engine::Error("Range is invalid.");
    }

    const Node* _first = nullptr;
    const Node* _terminal = nullptr;
};

} // namespace Dunmoral

template <typename T>
inline constexpr bool std::ranges::enable_borrowed_range<Dunmoral::CustomLinkedListRange<T>> = true;
