/*
 * Keeps two chains of nodes, one linked in the list and one cached for reuse. Additions take a
 * node from the cache, or allocate one if it is empty, and pass through Link; removals pass
 * through Extract and ReleaseNode back to the cache. Each linked node points to its list, by which
 * Own refuses foreign and removed nodes. A version number, raised at every change of the links,
 * lets iterators notice that they are out of date.
 */
#pragma once

#include "engine/core/Error.h"
#include "framework/Base/DataList/LinkedListNode.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <mutex>
#include <span>

namespace Dunmoral {

/// A doubly linked list that keeps the nodes which leave it and reuses them, oldest first, so that adding and removing
/// allocate nothing once it has been at its longest. A node must not be used after its removal.
template <ListValue T>
class CustomLinkedList {
    // Declared ahead because the aliases below name it.
    template <typename Value>
    class Iterator;

public:
    using Node = LinkedListNode<T>;
    using value_type = T;
    using iterator = Iterator<T>;
    using const_iterator = Iterator<const T>;

    CustomLinkedList() = default;
    // Starts empty and swaps, so the source ends up empty and the nodes keep their addresses.
    CustomLinkedList(CustomLinkedList&& other) noexcept { Swap(other); }
    CustomLinkedList& operator=(CustomLinkedList&& other) noexcept {
        // The temporary leaves with the nodes this list had before and frees them.
        CustomLinkedList(std::move(other)).Swap(*this);
        return *this;
    }
    ~CustomLinkedList() {
        // A Chain has no destructor of its own, so both must be freed here.
        _linked.Free();
        _cached.Free();
    }

    int Count() const { return _linked.count; }
    int CachedNodeCount() const { return _cached.count; }

    Node* First() { return _linked.first; }
    const Node* First() const { return _linked.first; }
    Node* Last() { return _linked.last; }
    const Node* Last() const { return _linked.last; }

    static constexpr bool IsReadOnly() { return false; }
    static constexpr bool IsSynchronized() { return false; }

    /// For callers that share the list between threads; the list itself never takes it.
    std::mutex& SyncRoot() const { return _syncRoot; }

    Node& AddFirst(T value) { return Link(AcquireNode(std::move(value)), _linked.first); }
    Node& AddLast(T value) { return Link(AcquireNode(std::move(value)), nullptr); }
    // After the last node, _next is null, which Link takes as the end.
    Node& AddAfter(const Node& node, T value) { return Link(AcquireNode(std::move(value)), Own(node)._next); }
    Node& AddBefore(const Node& node, T value) { return Link(AcquireNode(std::move(value)), &Own(node)); }
    void Add(T value) { AddLast(std::move(value)); }

    // These take over a node made by the caller. Once removed, it joins the cache like the others.
    Node& AddFirst(std::unique_ptr<Node> added) { return Link(std::move(added), _linked.first); }
    Node& AddLast(std::unique_ptr<Node> added) { return Link(std::move(added), nullptr); }
    Node& AddAfter(const Node& node, std::unique_ptr<Node> added) { return Link(std::move(added), Own(node)._next); }
    Node& AddBefore(const Node& node, std::unique_ptr<Node> added) { return Link(std::move(added), &Own(node)); }

    bool Contains(const T& value) const { return Find(value) != nullptr; }
    Node* Find(const T& value) { return Search(_linked.first, &Node::_next, value); }
    const Node* Find(const T& value) const { return Search(_linked.first, &Node::_next, value); }
    Node* FindLast(const T& value) { return Search(_linked.last, &Node::_previous, value); }
    const Node* FindLast(const T& value) const { return Search(_linked.last, &Node::_previous, value); }

    void CopyTo(std::span<T> array, std::size_t index = 0) const {
        // The index is tested first, as the unsigned subtraction would wrap around. An array of 5
        // with index 3 has room for 2 values, so a list of 3 throws.
        if (index > array.size() || array.size() - index < size())
            throw std::out_of_range("The array is too short.");
        std::ranges::copy(*this, array.subspan(index).begin());
    }

    /// Removes the first equal value.
    bool Remove(const T& value) {
        const Node* node = Find(value);
        if (node)
            Remove(*node);
        return node != nullptr;
    }

    void Remove(const Node& node) {
        // Own throws before anything is unlinked, so a refused node leaves the list unchanged.
        ReleaseNode(_linked.Extract(Own(node)));
        ++_version;
    }

    void RemoveFirst() { Remove(Present(_linked.first, "First is invalid.")); }
    void RemoveLast() { Remove(Present(_linked.last, "Last is invalid.")); }

    /// Removes the first value and hands it over, for use as a queue.
    T TakeFirst() {
        // The value must be moved out first, because RemoveFirst resets it when the node goes to
        // the cache.
        T value = std::move(Present(_linked.first, "First is invalid.").value);
        RemoveFirst();
        return value;
    }

    void Clear() {
        // The nodes move to the cache; their memory is freed by ClearCachedNodes or the
        // destructor.
        while (_linked.first)
            RemoveFirst();
    }

    void ClearCachedNodes() { _cached.Free(); }

    /// An iterator refuses to go on once the list has changed; walk the nodes to change it on the way.
    iterator begin() { return {this, _linked.first}; }
    iterator end() { return {this, nullptr}; }
    const_iterator begin() const { return {this, _linked.first}; }
    const_iterator end() const { return {this, nullptr}; }
    std::size_t size() const { return static_cast<std::size_t>(Count()); }

private:
    /// Owns a run of nodes.
    struct Chain {
        // Both ends are null exactly when the count is 0.
        Node* first = nullptr;
        Node* last = nullptr;
        int count = 0;

        // A null `before` appends.
        Node& Insert(std::unique_ptr<Node> added, Node* before) {
            Node* node = added.release();
            node->_next = before;
            // To put B between A and C, the exchange points C back at B and B back at A; the next
            // line points A on to B.
            node->_previous = std::exchange(before ? before->_previous : last, node);
            (node->_previous ? node->_previous->_next : first) = node;
            ++count;
            return *node;
        }

        // Hands ownership to the caller. The node keeps its old links until Insert overwrites
        // them, so they must not be followed.
        std::unique_ptr<Node> Extract(Node& node) {
            (node._previous ? node._previous->_next : first) = node._next;
            (node._next ? node._next->_previous : last) = node._previous;
            // Marks the node as out of any list, which makes Own refuse it.
            node._list = nullptr;
            --count;
            return std::unique_ptr<Node>(&node);
        }

        void Free() {
            // The returned pointer is dropped at once, which deletes the node.
            while (first)
                Extract(*first);
        }
    };

    template <typename Value>
    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        Iterator(const CustomLinkedList* list, Node* node) : _list(list), _node(node), _version(list->_version) {}

        Value& operator*() const { return Current()->value; }
        Value* operator->() const { return &Current()->value; }
        // Compares nodes alone, so it also works on an outdated iterator without throwing.
        bool operator==(const Iterator& other) const { return _node == other._node; }

        Iterator& operator++() {
            // Must not be reached at the end, where there is no node to step from.
            _node = Current()->_next;
            return *this;
        }
        Iterator& operator--() {
            // The end has no node, so stepping back from it goes to the last one.
            _node = Current() ? _node->_previous : _list->_linked.last;
            return *this;
        }
        // A copy takes the step and is stored here, while the old position is returned.
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        Iterator operator--(int) { return std::exchange(*this, --Iterator(*this)); }

    private:
        Node* Current() const {
            // A default-constructed iterator has no list whose version could be read.
            if (!_list)
                throw Engine::Error("Linked list is invalid.");
            if (_version != _list->_version)
                throw Engine::Error("The list has changed.");
            return _node;
        }

        const CustomLinkedList* _list = nullptr;
        Node* _node = nullptr;
        std::size_t _version = 0;
    };

    static Node& Present(Node* node, const char* message) {
        if (!node)
            throw Engine::Error(message);
        return *node;
    }

    // The step is the link to follow: _next searches forwards, _previous backwards. An empty list
    // gives null at once.
    static Node* Search(Node* node, Node* Node::*step, const T& value) {
        while (node && !(node->value == value))
            node = node->*step;
        return node;
    }

    Node& Own(const Node& node) {
        if (node._list != this)
            throw Engine::Error("The node is not in this list.");
        // Reaches the same node through its neighbour's link, or the list's first, to get it
        // without const and without a cast.
        return node._previous ? *node._previous->_next : *_linked.first;
    }

    Node& Link(std::unique_ptr<Node> node, Node* before) {
        // Throws on a null node before the version or the links change.
        Present(node.get(), "Node is invalid.")._list = this;
        ++_version;
        return _linked.Insert(std::move(node), before);
    }

    std::unique_ptr<Node> AcquireNode(T value) {
        if (!_cached.first)
            return std::make_unique<Node>(std::move(value));
        // Assigned while the node is still cached, so that an assignment that throws does not lose
        // it.
        _cached.first->value = std::move(value);
        return _cached.Extract(*_cached.first);
    }

    void ReleaseNode(std::unique_ptr<Node> node) {
        // Lets go of what the value held, such as memory, instead of keeping it as long as the
        // cache.
        node->value = T{};
        // Appending here and taking from the front reuses the node that has waited longest.
        _cached.Insert(std::move(node), nullptr);
    }

    void Swap(CustomLinkedList& other) noexcept {
        // The mutexes stay with their lists, as they cannot be moved.
        std::swap(_linked, other._linked);
        std::swap(_cached, other._cached);
        for (CustomLinkedList* list : {this, &other}) {
            // Iterators of both lists become outdated, since their nodes now belong to the other.
            ++list->_version;
            // Cached nodes need no new owner, as theirs is null.
            for (Node* node = list->_linked.first; node; node = node->_next)
                node->_list = list;
        }
    }

    Chain _linked;
    Chain _cached;
    // Clearing the cache or changing a value in place leaves it as it is, so iterators survive
    // both.
    std::size_t _version = 0;
    mutable std::mutex _syncRoot;
};

} // namespace Dunmoral
