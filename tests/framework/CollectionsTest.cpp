/*
 * Checks a linked list that recycles its nodes, a range over part of it, and a multi-dictionary
 * built on both. The dictionary keeps the values of its keys in one shared list, where a terminal
 * node closes the run of each key. Nodes know their list, which lets misuse raise an error, and
 * removed nodes wait as spares for later additions.
 */
#include "framework/Base/DataList/CustomMultiDictionary.h"
#include "tests/support/Raises.h"

namespace {

using namespace Dunmoral;
using testing::ElementsAre;
using List = CustomLinkedList<char>;
using Range = CustomLinkedListRange<char>;

static_assert(std::ranges::bidirectional_range<List> && std::ranges::sized_range<const List>);
static_assert(std::ranges::forward_range<Range> && std::ranges::view<Range>);
static_assert(std::ranges::forward_range<CustomMultiDictionary<int, char>>);

List ListOf(std::string_view values) {
    List list;
    for (const char value : values)
        list.Add(value);
    return list;
}

std::string Text(std::ranges::range auto&& values) {
    return {values.begin(), values.end()};
}

TEST(CustomLinkedListTest, LinksFindsAndCopiesInOrder) {
    List list = ListOf("c");
    // A node keeps its address while neighbours come and go, and even when the list is moved, so
    // this reference serves until the end of the test.
    const List::Node& c = *list.First();
    list.AddBefore(c, 'b');
    list.AddAfter(c, 'd');
    list.AddFirst('a');
    list.AddLast(std::make_unique<List::Node>('b'));

    EXPECT_EQ(Text(list), "abcdb");
    EXPECT_EQ(Text(list | std::views::reverse), "bdcba");
    EXPECT_EQ(list.Find('b'), c.Previous());
    EXPECT_EQ(list.FindLast('b'), list.Last());
    EXPECT_FALSE(list.Remove('x'));
    // Only the first 'b' goes, which leaves "acdb".
    EXPECT_TRUE(list.Remove('b'));

    std::string array = "-----";
    list.CopyTo(array, 1);
    EXPECT_EQ(array, "-acdb");
    // Four values from index 2 would need six places, and the text has five.
    EXPECT_THROW(list.CopyTo(array, 2), std::out_of_range);

    List moved = std::move(list);
    moved.Remove(c);
    EXPECT_EQ(Text(moved), "adb");
}

TEST(CustomLinkedListTest, ReusesTheOldestSpareNodeAndKeepsNoValueAlive) {
    CustomLinkedList<std::shared_ptr<int>> list;
    const auto value = std::make_shared<int>();
    const auto* first = &list.AddLast(value);
    const auto* second = &list.AddLast(value);
    list.AddLast(value);

    list.Clear();
    // Spare nodes give up their values at once, so the test's own pointer is the last one.
    EXPECT_EQ(value.use_count(), 1);
    EXPECT_EQ(list.CachedNodeCount(), 3);
    // Spares come back in the order they were freed: the first node, then the second, leaving one
    // for ClearCachedNodes.
    EXPECT_EQ(&list.AddFirst(value), first);
    EXPECT_EQ(&list.AddFirst(value), second);
    EXPECT_EQ(list.Count(), 2);

    list.ClearCachedNodes();
    EXPECT_EQ(list.CachedNodeCount(), 0);
}

TEST(CustomLinkedListTest, RefusesMisuse) {
    List empty;
    List list = ListOf("ab");
    EXPECT_RAISES(empty.RemoveFirst(), "First is invalid.");
    EXPECT_RAISES(empty.RemoveLast(), "Last is invalid.");
    EXPECT_RAISES(empty.AddAfter(*list.First(), 'x'), "The node is not in this list.");

    // The removed node lives on as a spare, so the reference can still be passed in; it is refused
    // because the node belongs to no list now.
    const List::Node& removed = *list.First();
    auto position = list.begin();
    list.RemoveFirst();
    EXPECT_RAISES(list.Remove(removed), "The node is not in this list.");
    EXPECT_RAISES(++position, "The list has changed.");
    EXPECT_RAISES(++List::iterator(), "Linked list is invalid.");
}

TEST(CustomLinkedListTest, ARangeIsALiveViewUpToItsTerminal) {
    List list = ListOf("abd");
    // The end node is the terminal and is left out, so a value added before it shows up in the
    // existing range.
    const Range range(list.First(), list.Last());
    list.AddBefore(*list.Last(), 'c');

    EXPECT_EQ(Text(range), "abc");
    EXPECT_TRUE(range.Contains('c'));
    EXPECT_FALSE(range.Contains('d'));
    // The terminal lies before the start here and is never met, so the walk covers c and d and
    // stops at the list's end.
    EXPECT_EQ(Range(list.Find('c'), list.First()).Count(), 2);
    EXPECT_RAISES(Range(list.First(), list.First()), "Range is invalid.");
    EXPECT_RAISES(Range(nullptr, list.First()), "Range is invalid.");
}

TEST(CustomMultiDictionaryTest, ALoopMayRemoveTheValueAtWhichItStands) {
    CustomMultiDictionary<int, char> map;
    for (const auto& [key, value] : {std::pair(1, 'a'), {1, 'b'}, {1, 'c'}, {2, 'd'}})
        map.Add(key, value);

    // Removing the value frees the node under the iterator, yet the loop must go on to the next
    // one. The third removal drops the key itself, and the loop must still end.
    for (const char value : map[1])
        EXPECT_TRUE(map.Remove(1, value));

    EXPECT_FALSE(map.Contains(1));
    EXPECT_EQ(Text(map[2]), "d");
}

TEST(CustomMultiDictionaryTest, KeepsEachKeysValuesInOrderAndDropsAKeyWithItsLast) {
    CustomMultiDictionary<int, char> map;
    for (const auto& [key, value] : {std::pair(1, 'a'), {2, 'b'}, {1, 'c'}, {1, 'a'}})
        map.Add(key, value);
    std::map<int, std::string> walked;
    for (const auto& [key, values] : map)
        walked[key] = Text(values);
    EXPECT_THAT(walked, ElementsAre(std::pair(1, "aca"), std::pair(2, "b")));

    // 'b' is in the shared list, but under key 2; a removal searches only its own key's run.
    EXPECT_FALSE(map.Remove(1, 'b'));
    EXPECT_FALSE(map.Remove(1, '\0')); // The terminal node's value.
    EXPECT_TRUE(map.Remove(1, 'a'));
    EXPECT_EQ(Text(map[1]), "ca");
    EXPECT_TRUE(map.Remove(1, 'a'));
    EXPECT_TRUE(map.Remove(1, 'c'));

    EXPECT_FALSE(map.Contains(1));
    // A missing key gives a range that can be counted as 0 but not walked.
    EXPECT_EQ(map[1].Count(), 0);
    EXPECT_RAISES(Text(map[1]), "Range is invalid.");
    const List& shared = *map[2].First()->List();
    EXPECT_THAT(shared, ElementsAre('b', '\0'));

    EXPECT_TRUE(map.RemoveAll(2));
    EXPECT_FALSE(map.RemoveAll(2));
    // Four values and two terminals have been freed by now, and none of the six nodes was lost.
    EXPECT_EQ(shared.CachedNodeCount(), 6);
}

} // namespace
