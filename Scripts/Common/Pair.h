/*
 * Plain aggregates of two and three values, filled by position with a braced list.
 */
#pragma once

namespace Quorvel::Common {

template <typename TKey, typename TValue>
struct Pair2 {
    TKey Key;
    TValue Value;
};

template <typename T1, typename T2, typename T3>
struct Pair3 {
    T1 Item1;
    T2 Item2;
    T3 Item3;
};

} // namespace Quorvel::Common
