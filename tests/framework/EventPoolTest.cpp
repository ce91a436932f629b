/*
 * Checks an event pool that calls the handlers subscribed to an event's id, either at once with
 * FireNow or from a queue that Update empties. Events are borrowed from the shared ReferencePool
 * and must return there whatever happens. Listeners write their names into one trace, so the text
 * shows who was called and in which order. Most cases change the subscriptions in the middle of a
 * call, when the walk over the handlers has to stay valid.
 */
#include "framework/Base/EventPool/EventPool.h"

#include "tests/support/Raises.h"

#include <thread>

namespace {

using namespace Dunmoral;
using enum EventPoolMode;

struct Ping : BaseEventArgs {
    static Pooled<Ping> Create(int id) {
        auto ping = ReferencePool::Acquire<Ping>();
        ping->id = id;
        return ping;
    }

    int Id() const override { return id; }
    void Clear() override { id = 0; }

    int id = 0;
};

/// Writes its name into the trace, then does what it was told to, once.
struct Listener : Engine::Lifetime {
    Listener(char name, std::string& trace) : name(name), trace(trace) {}

    // Bound to the listener as a Lifetime, so the pool can tell when the listener is gone.
    EventHandler<Ping> Handler() { return {this, &Listener::OnPing}; }
    void OnPing(const Sender& /*sender*/, Ping& /*ping*/) {
        trace += name;
        if (then)
            std::exchange(then, nullptr)();
    }

    char name;
    std::string& trace;
    std::function<void()> then;
};

struct EventPoolTest : testing::Test {
    EventPoolTest() {
        // The reference pool is shared between tests; emptying it lets OnLoan start from zero.
        ReferencePool::ClearAll();
        for (Listener* listener : {&a, &b, &c})
            pool.Subscribe(1, listener->Handler());
    }

    // Returns what this one event wrote and empties the trace for the next.
    std::string Fire(int id) {
        pool.FireNow({}, Ping::Create(id));
        return std::exchange(trace, {});
    }

    static int OnLoan() {
        int count = 0;
        for (const auto& info : ReferencePool::GetAllReferencePoolInfos())
            count += info.UsingReferenceCount;
        return count;
    }

    std::string trace;
    // Declared after the trace they refer to and before the pool, which is therefore destroyed
    // first.
    Listener a{'a', trace}, b{'b', trace}, c{'c', trace}, d{'d', trace};
    EventPool<Ping> pool{AllowNoHandler | AllowMultiHandler};
};

TEST_F(EventPoolTest, CallsAnIdsHandlersInOrderOrElseTheDefault) {
    EXPECT_EQ(Fire(2), "");
    // The default handler steps in only for an id without handlers: event 2 reaches d, event 1
    // does not.
    pool.SetDefaultHandler(d.Handler());
    EXPECT_EQ(Fire(1), "abc");
    EXPECT_EQ(Fire(2), "d");
    EXPECT_EQ(OnLoan(), 0);

    EXPECT_EQ(pool.Count(1), 3);
    EXPECT_FALSE(pool.Check(1, d.Handler()));
    for (Listener* listener : {&b, &a, &c})
        pool.Unsubscribe(1, listener->Handler());
    EXPECT_EQ(pool.EventHandlerCount(), 0);
}

TEST_F(EventPoolTest, RefusesMisuse) {
    EXPECT_RAISES(pool.Subscribe(1, nullptr), "Event handler is invalid.");
    EXPECT_RAISES(pool.Subscribe(1, a.Handler()), "Event '1' not allow duplicate handler.");
    EXPECT_RAISES(pool.Unsubscribe(1, d.Handler()), "Event '1' not exists specified handler.");
    EXPECT_RAISES(pool.Fire({}, nullptr), "Event is invalid.");
    EXPECT_RAISES(pool.FireNow({}, nullptr), "Event is invalid.");

    EventPool<Ping> strict(Default);
    strict.Subscribe(1, a.Handler());
    EXPECT_RAISES(strict.Subscribe(1, a.Handler()), "Event '1' not allow multi handler.");
    EXPECT_RAISES(strict.FireNow({}, Ping::Create(12)), "Event '12' not allow no handler.");
    // The event refused for want of a handler was given back as well.
    EXPECT_EQ(OnLoan(), 0);

    EventPool<Ping> lenient(AllowMultiHandler | AllowDuplicateHandler);
    lenient.Subscribe(1, a.Handler());
    EXPECT_NO_THROW(lenient.Subscribe(1, a.Handler()));
}

TEST_F(EventPoolTest, AHandlerMayChangeTheSubscriptions) {
    const auto leave = [this](int id, Listener& listener) { pool.Unsubscribe(id, listener.Handler()); };
    const auto join = [this](int id, Listener& listener) { pool.Subscribe(id, listener.Handler()); };
    // The next handler is settled before each call and corrected if it gets removed. So d, added
    // by b, is still reached after c, but d added by c, the last, is not.
    const struct {
        const char* what;
        Listener& when;
        std::function<void()> change;
        const char* calls;
    } cases[] = {
        {"removes itself", a, [&] { leave(1, a); }, "abc"},
        {"removes the next", a, [&] { leave(1, b); }, "ac"},
        {"removes the last, whose node is reused", b, [&] { leave(1, c), join(3, d); }, "ab"},
        {"removes the next from another id", a, [&] { join(2, b), leave(2, b); }, "abc"},
        {"adds one", b, [&] { join(1, d); }, "abcd"},
        {"adds one as the last", c, [&] { join(1, d); }, "abc"},
        {"shuts down", a, [&] { pool.Shutdown(); }, "a"},
        {"fires an event that removes the next", a,
         [&] {
             d.then = [&] { leave(1, b); };
             join(2, d);
             pool.FireNow({}, Ping::Create(2));
         },
         "adc"},
    };
    for (const auto& [what, when, change, calls] : cases) {
        // Starts each row with fresh subscriptions, since the previous one changed them.
        pool.Shutdown();
        for (Listener* listener : {&a, &b, &c})
            join(1, *listener);
        when.then = change;
        EXPECT_EQ(Fire(1), calls) << what;
    }
}

TEST_F(EventPoolTest, AHandlerThatThrowsLeavesNothingBehind) {
    a.then = [] { throw Engine::Error("Broken"); };
    pool.Fire({}, Ping::Create(1));
    pool.Fire({}, Ping::Create(1));

    EXPECT_RAISES(pool.Update(0, 0), "Broken");
    // The event that failed has left the queue; the second still waits.
    EXPECT_EQ(pool.EventCount(), 1);

    pool.Unsubscribe(1, b.Handler());
    pool.Update(0, 0);
    // The first event got as far as a. The second runs anew without b and adds "ac".
    EXPECT_EQ(trace, "aac");
    EXPECT_EQ(OnLoan(), 0);
}

TEST_F(EventPoolTest, QueuedEventsWaitForUpdateAndRunOldestFirst) {
    pool.Subscribe(2, d.Handler());
    a.then = [this] { pool.Fire({}, Ping::Create(2)); };
    // Joined at once, so the event from the other thread is first in the queue.
    std::jthread([this] { pool.Fire({}, Ping::Create(2)); }).join();
    pool.Fire({}, Ping::Create(1));
    EXPECT_EQ(trace, "");
    pool.Update(0, 0);
    // The event that a fires during Update is run by that same Update, after the two already
    // queued: d, then abc, then d.
    EXPECT_EQ(trace, "dabcd");

    pool.Fire({}, Ping::Create(1));
    pool.Clear();
    pool.Update(0, 0);
    EXPECT_EQ(trace, "dabcd");
}

TEST_F(EventPoolTest, AListenerThatIsGoneIsNotCalledNorTakenForItsSuccessor) {
    std::optional<Listener> slot;
    pool.Subscribe(2, slot.emplace('x', trace).Handler());
    // The new listener sits at the old one's address with the same method, yet is neither refused
    // as a duplicate nor called twice.
    pool.Subscribe(2, slot.emplace('y', trace).Handler());
    EXPECT_EQ(Fire(2), "y");
}

} // namespace
