#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <utility>

namespace {

constinit thread_local std::int64_t* count = nullptr;

void CountAllocation() {
    if (count) [[unlikely]]
        ++*count;
}

} // namespace

// These stand before glibc's and pass straight on to them, so every benchmark runs on the allocator that the app has.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t items, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    CountAllocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t items, std::size_t size) noexcept {
    CountAllocation();
    return __libc_calloc(items, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    CountAllocation();
    return __libc_realloc(block, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    CountAllocation();
    return __libc_memalign(alignment, size);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace Bench {

AllocationCounter::AllocationCounter() : _outer(std::exchange(count, &_count)) {}

AllocationCounter::~AllocationCounter() {
    count = _outer;
}

std::int64_t AllocationCounter::Count() const {
    return _count;
}

} // namespace Bench
