#pragma once

#include <cstdint>

namespace Bench {

/// Counts the heap allocations that its own thread makes while it lives, Qt's too. At other times an allocation pays
/// for one test of a thread-local pointer.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::int64_t Count() const;

private:
    std::int64_t _count = 0;
    std::int64_t* _outer;
};

} // namespace Bench
