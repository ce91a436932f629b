/*
 * Queues actions that append letters to a trace and runs frames to see which were executed, and in
 * what order. Nothing runs before the next frame, and the queue belongs to the one live
 * dispatcher.
 */
#include "Scripts/Controller/MainThreadDispatcher.h"

#include "engine/core/Error.h"
#include "tests/support/TestRuntime.h"

#include <thread>

namespace {

using Quorvel::MainThreadDispatcher;

struct MainThreadDispatcherTest : testing::Test, Testing::TestRuntime {
    MainThreadDispatcherTest() { scene.Start(); }

    void Queue(char step) {
        MainThreadDispatcher::ExecuteOnMainThread([this, step] { trace += step; });
    }

    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    std::string trace;
};

TEST_F(MainThreadDispatcherTest, RunsEverythingQueuedInOneFrameInOrder) {
    std::jthread([this] { Queue('a'); }).join();
    // The action adds 'c' behind the 'b' queued below and then throws; both must still run in the
    // same frame.
    MainThreadDispatcher::ExecuteOnMainThread([this] {
        Queue('c');
        throw Engine::Error("Broken");
    });
    Queue('b');
    EXPECT_EQ(trace, "");

    Frames();
    EXPECT_EQ(trace, "abc");
    EXPECT_TRUE(log.Has("Broken"));
}

TEST_F(MainThreadDispatcherTest, ThereIsOneAndItsQueueGoesWithIt) {
    Queue('a');
    EXPECT_FALSE(scene.Create<MainThreadDispatcher>("Second").IsAlive());
    Frames();

    Queue('b');
    // The waiting 'b' is dropped with its dispatcher, and the new one starts empty.
    dispatcher.Object().Destroy();
    MainThreadDispatcher::Instance();
    Frames();
    EXPECT_EQ(trace, "a");
}

} // namespace
