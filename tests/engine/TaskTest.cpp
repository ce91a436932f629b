/*
 * Runs coroutine tasks on the test runtime's simulated clock and checks their timing, failure and
 * end. StartTask runs a task at once up to its first wait; Advance and Frames then resume it. The
 * tasks leave their traces in ticks and results, and the owner decides how long they live.
 */
#include "engine/core/Error.h"
#include "engine/tasks/Waits.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

struct TaskTest : testing::Test, Testing::TestRuntime {
    Task<> Tick(double period) {
        for (;;) {
            ++ticks;
            co_await Seconds(period);
        }
    }

    Task<int> Answer(std::shared_ptr<int> value) {
        co_await Seconds(1);
        if (*value < 0)
            throw Error("no answer");
        co_return *value;
    }

    Task<> Collect(std::shared_ptr<int> value) { results.push_back(co_await Answer(std::move(value))); }
    Task<> Collect(Deferred<int> value) { results.push_back(co_await value); }

    Task<> StopItself() {
        co_await NextFrame();
        owner->StopAllTasks();
        results.push_back(1);
        co_await NextFrame();
        results.push_back(2);
    }

    int ticks = 0;
    std::vector<int> results;
    // Optional, so that a test can destroy the owner while its tasks still wait.
    std::optional<TaskOwner> owner{std::in_place};
};

TEST_F(TaskTest, PeriodsDoNotDrift) {
    // The first pass runs inside StartTask, so 60 seconds at 0.1 give 1 + 600. A float's 0.1 lies
    // slightly above the double's and must not lose the last pass. A period shorter than a frame
    // still costs a frame, hence 3601 for 0.001.
    for (const auto& [period, passes] : {std::pair{0.1, 601}, {double{0.1F}, 601}, {0.001, 3601}, {60, 2}}) {
        ticks = 0;
        TaskHandle handle = owner->StartTask(Tick(period));
        Advance(60);
        handle.Stop();
        EXPECT_EQ(ticks, passes) << period;
    }
}

TEST_F(TaskTest, AFailureEndsItsOwnTaskAlone) {
    const TaskHandle failing = owner->StartTask(Collect(std::make_shared<int>(-1)));
    owner->StartTask(Collect(std::make_shared<int>(42)));
    Advance(1);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_THAT(results, ElementsAre(42));
    EXPECT_EQ(log.Count("no answer"), 1);
}

TEST_F(TaskTest, TasksEndWithTheirOwnerAndFreeWhatTheyHeld) {
    const auto value = std::make_shared<int>(1);
    const Deferred<int> reply;
    owner->StartTask(Collect(value));
    owner->StartTask(Collect(reply));
    auto callback = owner->Guard([this] { ++ticks; });

    owner.reset();
    EXPECT_EQ(value.use_count(), 1);
    // The late value and the guarded callback must both come to nothing, since the coroutine
    // waiting for them has gone with its owner.
    reply.Resolver()(2);
    callback();
    Advance(2);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(ticks, 0);
}

TEST_F(TaskTest, ATaskThatStopsItselfRunsToItsNextWait) {
    owner->StartTask(StopItself());
    Frames(3);
    EXPECT_THAT(results, ElementsAre(1));
}

TEST_F(TaskTest, ADeferredValueIsDeliveredOnceWheneverItComes) {
    const Deferred<int> early;
    const Deferred<int> late;
    early.Resolver()(1);
    owner->StartTask(Collect(early));
    owner->StartTask(Collect(late));
    late.Resolver()(2);
    // A second resolve is ignored; the task has already gone on with 2.
    late.Resolver()(3);
    EXPECT_THAT(results, ElementsAre(1, 2));
}

} // namespace
