#pragma once

#include <concepts>
#include <utility>

namespace Dunmoral {

/// What a list can hold: a spare node keeps the empty value.
template <typename T>
concept ListValue = std::default_initializable<T> && std::movable<T>;

template <ListValue T>
class CustomLinkedList;

/// One element of a CustomLinkedList, which owns it from the moment it is linked.
template <ListValue T>
class LinkedListNode {
public:
    explicit LinkedListNode(T value = {}) : value(std::move(value)) {}
    LinkedListNode(const LinkedListNode&) = delete;
    LinkedListNode& operator=(const LinkedListNode&) = delete;

    T value;

    /// None for a node that is not linked.
    const CustomLinkedList<T>* List() const { return _list; }

    LinkedListNode* Next() { return _next; }
    const LinkedListNode* Next() const { return _next; }
    LinkedListNode* Previous() { return _previous; }
    const LinkedListNode* Previous() const { return _previous; }

private:
    friend class CustomLinkedList<T>;

    const CustomLinkedList<T>* _list = nullptr;
    LinkedListNode* _next = nullptr;
    LinkedListNode* _previous = nullptr;
};

} // namespace Dunmoral
