#include "framework/Base/Singleton/Singleton.h"

#include "framework/Base/Singleton/MonoSingleton.h"
#include "tests/support/TestRuntime.h"

#include <future>

namespace {

using namespace Dunmoral;

class Ledger : public Singleton<Ledger> {
public:
    int inits = 0;

private:
    friend SingletonCreator;

    Ledger() = default;
    void OnSingletonInit() override { ++inits; }
};

struct Tips : MonoSingleton<Tips> {
    void OnSingletonInit() override { ++inits; }

    int inits = 0;
};

struct SingletonTest : testing::Test, Testing::TestRuntime {
    SingletonTest() { scene.Start(); }
};

TEST_F(SingletonTest, APlainOneIsMadeOnceUntilDisposed) {
    auto elsewhere = std::async(std::launch::async, Ledger::Instance);
    const auto first = Ledger::Instance();
    EXPECT_EQ(elsewhere.get(), first);

    first->Dispose();
    EXPECT_NE(Ledger::Instance(), first);
    EXPECT_EQ(first->inits, 1);
}

TEST_F(SingletonTest, AComponentIsFoundInTheSceneOrElseAdded) {
    scene.Create<Tips>("Inactive").Object().SetActive(false);
    Tips& placed = scene.Create<Tips>("Placed");
    EXPECT_EQ(&Tips::Instance(), &placed);

    scene.Create<Tips>("Spare").Dispose();
    EXPECT_EQ(Tips::Instance().inits, 1);

    placed.Dispose();
    EXPECT_EQ(Tips::Instance().Object().Name(), "Tips");
    EXPECT_EQ(Tips::Instance().inits, 1);
}

} // namespace
