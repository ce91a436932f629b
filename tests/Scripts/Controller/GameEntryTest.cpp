/*
 * Runs GameEntry in a test scene and checks the life of its static fronts, Event and MonoPool.
 * They are added once at start-up, carry pooled event records while the scene runs, and go with
 * the scene together with the singletons. Destroying a spare entry must leave them alone.
 */
#include "Scripts/Controller/GameEntry.h"

#include "Scripts/Events/OdomUpdateEventArgs.h"
#include "framework/Base/Singleton/Singleton.h"
#include "framework/ObjectPool/MonoObjectPoolComponent.h"
#include "tests/support/TestSettings.h"

namespace {

using namespace Dunmoral;
using Quorvel::GameEntry;
using Quorvel::Events::OdomUpdateEventArgs;

struct GameEntryTest : testing::Test, Testing::TestRuntime {
    GameEntry& entry = *Testing::StartSettings(*this).Object().GetComponent<GameEntry>();
};

TEST_F(GameEntryTest, StartUpAddsEachFrontOnce) {
    const auto components = entry.Object().Components().size();
    entry.InitGameEntry();
    EXPECT_EQ(entry.Object().Components().size(), components);

    // Once a front is destroyed, initialising again adds just that one, so the count returns to
    // its old value.
    GameEntry::Event->Destroy();
    entry.InitGameEntry();
    EXPECT_TRUE(GameEntry::Event);
    EXPECT_EQ(entry.Object().Components().size(), components);
}

TEST_F(GameEntryTest, CarriesAPoseAndTakesItsRecordBack) {
    // Points at the pooled record beyond the handler, to see that it is cleared once the event has
    // been delivered.
    const OdomUpdateEventArgs* record = nullptr;
    const Event::GameEventHandler handler([&](const Sender& sender, Event::GameEventArgs& e) {
        record = &dynamic_cast<OdomUpdateEventArgs&>(e);
        EXPECT_EQ(std::any_cast<GameEntry*>(sender), &entry);
        EXPECT_EQ(record->Position, QVector3D(1, 2, 3));
        EXPECT_TRUE(record->Rotation.isIdentity());
    });
    GameEntry::Event->Subscribe(OdomUpdateEventArgs::EventId, handler);

    GameEntry::Event->FireNow(&entry, OdomUpdateEventArgs::Create({1, 2, 3}, {}));

    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->Position.isNull());
    // A default quaternion is the identity, not null; null means that all four parts were set to
    // zero.
    EXPECT_TRUE(record->Rotation.isNull());
}

class Registry : public Singleton<Registry> {
    friend SingletonCreator;
    Registry() = default;
};

struct Marker : Engine::Component, ObjectPool::IPoolable {
    void OnRecycled() override {}
};

TEST_F(GameEntryTest, StaticStateGoesWithTheScene) {
    // A weak pointer shows when the singleton ends without keeping it alive.
    const std::weak_ptr<Registry> registry = Registry::Instance();
    GameEntry::MonoPool->SetMaxCacheCount<Marker>(2);
    GameEntry::MonoPool->Recycle(GameEntry::MonoPool->Allocate<Marker>());

    scene.Create<GameEntry>("Spare").Object().Destroy();
    EXPECT_FALSE(registry.expired());
    EXPECT_EQ(GameEntry::MonoPool->GetCurrentCacheCount<Marker>(), 1);

    scene.Quit();
    EXPECT_FALSE(GameEntry::Event);
    EXPECT_FALSE(GameEntry::MonoPool);
    EXPECT_TRUE(registry.expired());
    // Asking again creates a new pool, which has the default limit of 9 and not the 2 set before.
    EXPECT_EQ(ObjectPool::MonoObjectPool<Marker>::Instance().MaxCacheCount(), 9);
}

} // namespace
