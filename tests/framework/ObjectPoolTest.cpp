/*
 * Checks three kinds of pool: one for plain objects held by unique_ptr, one for components living
 * in a scene, and single-type pools that also track what is out. Allocate hands out the most
 * recently cached object or makes one; Recycle takes it back, up to a maximum. The fixture resets
 * the static state after each test.
 */
#include "framework/ObjectPool/MonoObjectPoolComponent.h"
#include "framework/ObjectPool/ObjectPoolComponent.h"
#include "framework/SinglePool/SinglePool.h"
#include "framework/SinglePool/StringPool.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Dunmoral::ObjectPool;

struct Token : IPoolable {
    explicit Token(int number = 0) : number(number) {}
    void OnRecycled() override { ++recycled; }

    int number;
    int recycled = 0;
};

struct Flag : Engine::Component, Token {};

struct ObjectPoolTest : testing::Test, Testing::TestRuntime {
    ~ObjectPoolTest() override { Dunmoral::StaticState::ResetAll(); }

    ObjectPoolComponent plain;
    MonoObjectPoolComponent mono;
};

TEST_F(ObjectPoolTest, ReusesTheNewestUpToItsMaximum) {
    // Recycle reports true for the tenth token as well, though the cache is full at nine and drops
    // it, so the next one out is number 9.
    for (int number = 1; number <= 10; ++number)
        EXPECT_TRUE(plain.Recycle(std::make_unique<Token>(number)));
    EXPECT_FALSE(plain.Recycle(std::unique_ptr<Token>()));

    auto token = plain.Allocate<Token>();
    EXPECT_EQ(token->number, 9);
    EXPECT_EQ(token->recycled, 1);
    EXPECT_FALSE(token->IsRecycled());

    // Tokens 1 to 8 are left in the cache; the lower maximum cuts them down to 1, 2 and 3.
    plain.SetMaxCacheCount<Token>(3);
    EXPECT_EQ(plain.Allocate<Token>()->number, 3);
    plain.SetMaxCacheCount<Token>(0);
    EXPECT_TRUE(plain.Recycle(std::move(token)));
    // A maximum of 0 leaves tokens 1 and 2 cached but takes in no more; the recycled token is
    // destroyed although Recycle returned true.
    EXPECT_EQ(plain.GetCurrentCacheCount<Token>(), 2);
}

TEST_F(ObjectPoolTest, ReleaseBringsTheDefaultsBack) {
    plain.CreateBy<Token>([] { return std::make_unique<Token>(7); });
    auto token = plain.Allocate<Token>();
    EXPECT_EQ(token->number, 7);
    plain.Recycle(std::move(token));

    // Drops the factory along with the cached token 7, so the next token is built by default with
    // number 0.
    plain.Release<Token>();
    EXPECT_EQ(plain.Allocate<Token>()->number, 0);
}

TEST_F(ObjectPoolTest, AComponentIsRecycledOnceAndDiscardedWithItsObject) {
    mono.SetMaxCacheCount<Flag>(1);
    const auto kept = mono.Allocate<Flag>();
    const auto surplus = mono.Allocate<Flag>();
    EXPECT_EQ(kept->Object().Name(), "Flag");

    EXPECT_TRUE(mono.Recycle(kept));
    // Already cached, so it is refused and OnRecycled doesn't run a second time.
    EXPECT_FALSE(mono.Recycle(kept.Get()));
    EXPECT_TRUE(mono.Recycle(surplus));
    // The cache was full, so the surplus component was destroyed and its handle now reads as
    // empty.
    EXPECT_FALSE(surplus);
    EXPECT_EQ(kept->recycled, 1);

    mono.Release<Flag>();
    EXPECT_TRUE(scene.Objects().empty());
}

TEST_F(ObjectPoolTest, AComponentDestroyedWhileCachedIsNotHandedOut) {
    const auto older = mono.Allocate<Flag>();
    const auto newer = mono.Allocate<Flag>();
    mono.Recycle(older);
    mono.Recycle(newer);
    // The newest entry would be next out; once destroyed it must be neither counted nor handed
    // out.
    newer->Object().Destroy();

    EXPECT_EQ(mono.GetCurrentCacheCount<Flag>(), 1);
    EXPECT_EQ(mono.Allocate<Flag>().Get(), older.Get());
}

struct Row : Dunmoral::ISinglePoolObject {
    void OnRecycle() override { ++recycled; }

    int recycled = 0;
};

struct RowPool : Dunmoral::SinglePool<Row> {
    RowPool()
        : SinglePool(std::make_unique<Dunmoral::SingleObjectFactory<Row>>([] { return std::make_shared<Row>(); })) {}
};

TEST(SinglePoolTest, TakesBackWhatIsOutAndNeverHandsOneObjectToTwo) {
    RowPool pool;
    const auto first = pool.Allocate();
    const auto second = pool.Allocate();
    pool.RecycleAll();
    EXPECT_EQ(pool.UsingCount(), 0);
    // The repeated return is reported as a success but doesn't cache the object twice or call
    // OnRecycle again.
    EXPECT_TRUE(pool.Recycle(first));
    EXPECT_EQ(first->recycled, 1);

    const auto foreign = std::make_shared<Row>();
    EXPECT_TRUE(pool.Recycle(foreign));
    // An object the pool never made is accepted too, and comes out first as the newest. With three
    // allocated the cache is empty, so the first was in it only once.
    for (const auto& expected : {foreign, second, first})
        EXPECT_EQ(pool.Allocate(), expected);
    EXPECT_EQ(pool.CatchCount(), 0);

    pool.Recycle(second);
    EXPECT_EQ(pool.UsingCount(), 2);
}

TEST(SinglePoolTest, TheStringPoolCountsEmptyTexts) {
    Dunmoral::StringPool pool(2);
    const auto counts = [&pool] { return std::pair(pool.CatchCount(), pool.UsingCount()); };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pool.Allocate(), "");
    EXPECT_EQ(counts(), std::pair(0, 3));
    // A text that was never out adds to the cache without lowering the count in use; the empty one
    // does both, giving 2 and 2. RecycleAll then moves the remaining two over.
    pool.Recycle("never handed out");
    pool.Recycle("");
    EXPECT_EQ(counts(), std::pair(2, 2));
    pool.RecycleAll();
    EXPECT_EQ(counts(), std::pair(4, 0));
}

} // namespace
