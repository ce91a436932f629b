#include "framework/Base/References/ReferencePool.h"

#include "framework/Base/References/ReferenceCollection.h"
#include "tests/support/Raises.h"

#include <thread>

namespace {

using namespace Dunmoral;
using testing::FieldsAre;

struct Parcel : IReference {
    static inline std::atomic<int> alive = 0;

    Parcel() { ++alive; }
    ~Parcel() override { --alive; }
    void Clear() override { weight = 0; }

    int weight = 0;
};

struct ReferencePoolTest : testing::Test {
    ReferencePoolTest() { ReferencePool::ClearAll(); }
    ~ReferencePoolTest() override {
        ReferencePool::SetEnableStrictCheck(false);
        ReferencePool::ClearAll();
        EXPECT_EQ(Parcel::alive, 0);
    }

    static void ExpectCounts(int unused, int inUse, int acquired, int released, int added, int removed) {
        EXPECT_THAT(ReferencePool::GetAllReferencePoolInfos(),
                    testing::ElementsAre(
                        FieldsAre(std::type_index(typeid(Parcel)), unused, inUse, acquired, released, added, removed)));
    }
};

TEST_F(ReferencePoolTest, HandsOutTheOldestIdleObjectCleared) {
    auto a = ReferencePool::Acquire<Parcel>();
    auto b = ReferencePool::Acquire<Parcel>();
    const std::array addresses{a.get(), b.get()};
    a->weight = 5;
    ReferencePool::Release(std::move(a));
    b.reset();
    ExpectCounts(2, 0, 2, 2, 2, 0);

    a = ReferencePool::Acquire<Parcel>();
    EXPECT_EQ(a.get(), addresses[0]);
    EXPECT_EQ(a->weight, 0);
    EXPECT_EQ(ReferencePool::Acquire(ReferenceType::Of<Parcel>()).get(), addresses[1]);

    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::Count(), 0);
    a.reset();
    ExpectCounts(1, -1, 0, 1, 0, 0);
}

TEST_F(ReferencePoolTest, AddsAndRemovesIdleObjects) {
    ReferencePool::Add<Parcel>(3);
    ReferencePool::Add<Parcel>(-1);
    ReferencePool::Remove<Parcel>(1);
    ExpectCounts(2, 0, 0, 0, 3, 1);
    ReferencePool::Remove<Parcel>(5);
    ExpectCounts(0, 0, 0, 0, 3, 3);
    EXPECT_EQ(Parcel::alive, 0);
}

TEST_F(ReferencePoolTest, AnObjectReleasedTwiceIsQueuedOnce) {
    Parcel* parcel = ReferencePool::Acquire<Parcel>().release();
    ReferencePool::Release(parcel);
    ReferencePool::Release(parcel);
    ReferencePool::SetEnableStrictCheck(true);
    EXPECT_RAISES(ReferencePool::Release(parcel), "The reference has been released.");
    ExpectCounts(1, 0, 1, 1, 1, 0);
}

TEST_F(ReferencePoolTest, RefusesMisuse) {
    EXPECT_RAISES(ReferencePool::Release(Pooled<Parcel>()), "Reference is invalid.");
    EXPECT_RAISES(ReferencePool::Acquire({}), "ReferenceType is invalid.");
    EXPECT_RAISES(ReferenceCollection(typeid(int)).Acquire(ReferenceType::Of<Parcel>()), "Type is invalid.");

    ReferencePool::SetEnableStrictCheck(true);
    EXPECT_RAISES(ReferencePool::RemoveAll({}), "Reference type is invalid.");
    EXPECT_RAISES(ReferencePool::Add(ReferenceType::Of<IReference>(), 1),
                  "Reference type is not a non-abstract class type.");
    EXPECT_RAISES(ReferencePool::Acquire(ReferenceType::Of<ReferenceType>()),
                  "Reference type 'Dunmoral::ReferenceType' is invalid.");
    EXPECT_EQ(ReferencePool::Count(), 0);
}

TEST_F(ReferencePoolTest, CountsExactlyAcrossThreads) {
    ReferencePool::Add<Parcel>(4);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([] {
            for (int i = 0; i < 2000; ++i)
                EXPECT_EQ(ReferencePool::Acquire<Parcel>()->weight++, 0);
        });
    }
    threads.clear();
    ExpectCounts(4, 0, 8000, 8000, 4, 0);
}

} // namespace
