/*
 * Checks service registration by type, with or without a name, for instances and factories. The
 * static IOC keeps its services between calls, so the fixture clears it after each test; the last
 * test uses a container of its own and reads the warnings from the captured log.
 */
#include "framework/IOC/IOC.h"

#include "framework/Common/StaticState.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Raises.h"

namespace {

using namespace Dunmoral;

std::shared_ptr<int> MakeSeven() {
    return std::make_shared<int>(7);
}

struct IocTest : testing::Test {
    ~IocTest() override { IOC::ClearAll(); }

    Testing::LogCapture log;
    const std::shared_ptr<int> a = std::make_shared<int>(1);
    // Equal in value to a but a different object, so comparisons show which of the two was
    // resolved.
    const std::shared_ptr<int> b = std::make_shared<int>(1);
};

TEST_F(IocTest, NamedAndUnnamedServicesAreIndependent) {
    IOC::Register("", a);
    EXPECT_EQ(IOC::Resolve<int>(), nullptr);
    IOC::Register(b);
    EXPECT_EQ(IOC::Resolve<int>(""), a);
    EXPECT_EQ(IOC::Resolve<long>(), nullptr);

    // Unregistering names the instance, and b is the one registered without a name, so this
    // removes nothing.
    IOC::Unregister(a);
    IOC::Unregister("", a);
    EXPECT_EQ(IOC::Resolve<int>(), b);
    EXPECT_EQ(IOC::Resolve<int>(""), nullptr);

    StaticState::ResetAll();
    EXPECT_EQ(IOC::Resolve<int>(), nullptr);
}

TEST_F(IocTest, AFactoryRunsAtEveryResolveUntilItIsUnregistered) {
    IOC::Register<int>(MakeSeven);
    const auto first = IOC::Resolve<int>();
    EXPECT_NE(IOC::Resolve<int>(), first);

    // Another factory for the same type doesn't match, so MakeSeven stays until it is named
    // itself.
    IOC::Unregister(ServiceFactory<int>([this] { return a; }));
    EXPECT_THAT(IOC::Resolve<int>(), testing::Pointee(7));
    IOC::Unregister<int>(MakeSeven);
    EXPECT_EQ(IOC::Resolve<int>(), nullptr);
}

TEST_F(IocTest, RegisteringAgainWarnsAndReplacesButNothingIsRefused) {
    IocContainer container;
    for (const auto& instance : {a, b}) {
        container.Register(instance);
        container.Register("x", instance);
    }
    // Only the second round warns, once for each kind of registration.
    EXPECT_EQ(log.Lines(), (QStringList{"type int already registered.", "item with name x already registered"}));

    EXPECT_RAISES(container.Register(std::shared_ptr<int>()), "The argument 'instance' is missing.");
    EXPECT_RAISES(container.Register("x", ServiceFactory<int>()), "The argument 'func' is missing.");
    // The refused registrations left the earlier ones untouched.
    EXPECT_EQ(container.Resolve<int>(), b);

    container.Unregister<int>();
    EXPECT_EQ(container.Resolve<int>(), nullptr);
    EXPECT_EQ(container.Resolve<int>("x"), b);
}

} // namespace
