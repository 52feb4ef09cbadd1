/*
 * Checks who resumes, who is freed and who hears an error when coroutine tasks lose their owner,
 * their source or their awaiter. Flows append words to a shared trace, and its order is what most
 * tests compare. The fixture supplies a source completed by hand and a frame loop that moves the
 * clock before it updates the timers.
 */
#include "host/async/Task.h"

#include "host/async/Combinators.h"
#include "host/async/Timers.h"
#include "host/core/Clock.h"
#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/core/ScopeExit.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// An owner of flows: destroying it frees those of its member coroutines that are suspended.
struct Screen : Object {
    Task<> Await(Task<> task, Trace* trace) {
        // Runs when the coroutine frame goes, whether it finished or was freed in its wait, so
        // "unwound" without "resumed" means it was freed.
        const ScopeExit unwind([trace] { trace->push_back("unwound"); });
        co_await task;
        trace->push_back("resumed");
    }

    Task<> DestroySelf(std::unique_ptr<Screen>* self, Trace* trace) {
        // Destroys the object this coroutine belongs to. What follows uses the trace parameter,
        // which lives in the coroutine frame, and no member.
        self->reset();
        trace->push_back("still running");
        co_await CompletedTask();
        trace->push_back("resumed");
    }
};

Task<> Note(Task<> task, Trace* trace, std::string text) {
    co_await task;
    trace->push_back(text);
}

struct TaskTest : testing::Test {
    // Runs before the members are destroyed, so flows that unwind here can still write to the
    // trace.
    ~TaskTest() override { FreeAllTasks(); }

    static void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Shared<Clock>().Advance(1.0f / 60);
            Shared<Timers>().Update();
        }
    }

    Testing::LogWatch log;
    Context context;
    Trace trace;
    CompletionSource<> source;
};

TEST_F(TaskTest, AnOwnerDestroyedInAWaitFreesItsFlowWhileWhatItAwaitedRunsOn) {
    auto screen = std::make_unique<Screen>();
    // Three flows are nested: the inner one belongs to nobody, the middle one to the screen, and
    // the outer one waits for the middle. Resetting the screen unwinds the middle, so "caller
    // resumed" never appears, while the inner still notes "loaded".
    Note(screen->Await(Note(source.GetTask(), &trace, "loaded"), &trace), &trace, "caller resumed").Detach();
    screen.reset();
    EXPECT_TRUE(source.Complete());
    EXPECT_FALSE(source.Complete());
    EXPECT_THAT(trace, ElementsAre("unwound", "loaded"));
}

TEST_F(TaskTest, AFlowThatDestroysItsOwnerStopsAtItsNextWait) {
    auto screen = std::make_unique<Screen>();
    EXPECT_FALSE(screen->DestroySelf(&screen, &trace).IsDone());
    EXPECT_THAT(trace, ElementsAre("still running"));
}

TEST_F(TaskTest, AFlowIsFreedOnceWhatItAwaitsCanNoLongerCome) {
    Screen screen;
    screen.Await(WhenAll({source.GetTask(), CompletedTask()}), &trace).Detach();
    // Replacing the source drops the one the flow waits for, so its task can no longer complete.
    source = {};
    EXPECT_THAT(trace, ElementsAre("unwound"));
}

TEST_F(TaskTest, AnErrorReachesItsAwaiterAndIsLoggedOnlyWithoutOne) {
    const Task<> all = WhenAll({Delay(1), source.GetTask()});
    // The failure comes through WhenAll at once, although the one-second delay has not passed.
    source.Fail(std::make_exception_ptr(Error("seen")));
    EXPECT_THROW(all.Result(), Error);

    Note(FailedTask(Error("unseen")), &trace, "resumed").Detach();
    EXPECT_EQ(log.TakeErrors("unseen"), 1);
    EXPECT_TRUE(trace.empty());
}

TEST_F(TaskTest, OnlyRealDelaysRunWhileGameTimeIsHeld) {
    const Task<> scaled = Delay(0.25f);
    // WhenAny yields the index of the task that finished first, so 1 means the real delay. At 60
    // frames a second, 29 frames are about 0.483 seconds and the 30th reaches 0.5.
    const Task<std::size_t> first = WhenAny({scaled, RealDelay(0.5f)});
    Shared<Clock>().Hold();
    RunFrames(29);
    EXPECT_FALSE(first.IsDone());
    RunFrames(1);
    EXPECT_EQ(first.Result(), 1U);
    Shared<Clock>().Release();
    // Fifteen frames are 0.25 seconds of game time, the whole scaled delay.
    RunFrames(15);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(TaskTest, RepeatedCallsEndWithTheirTarget) {
    auto screen = std::make_unique<Screen>();
    int calls = 0;
    CallRepeatedly(*screen, 0, 1, [&calls] { ++calls; });
    RunFrames(120);
    screen.reset();
    RunFrames(120);
    // With no initial delay and an interval of one second, two seconds give calls at 0, 1 and 2.
    // The 120 frames after the reset add none.
    EXPECT_EQ(calls, 3);
}

TEST_F(TaskTest, ASingleFlightStartsOnceForAllItsCallers) {
    SingleFlight<> flight;
    for (const char* caller : {"first", "second"}) {
        // Both callers join before the source completes, so "work" is noted once and then both
        // resume in the order they came.
        Note(flight.Run([this] { return Note(source.GetTask(), &trace, "work"); }), &trace, caller).Detach();
    }
    source.Complete();
    EXPECT_THAT(trace, ElementsAre("work", "first", "second"));
}

} // namespace
} // namespace Host
