/*
 * Checks that a journal which cannot be written costs one complaint, while events and errors go on
 * being handled.
 */
#include "host/sdk/LocalSuite.h"

#include "support/Harness.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace Host {
namespace {

TEST(LocalSuite, APipeInPlaceOfAJournalIsSaidOnceAndPlayGoesOn) {
    Testing::Harness harness;
    for (const char* name : {"analytics.jsonl", "crashes.log"}) {
        // A plain open of a named pipe for writing waits for a reader, so code that tried it here
        // would hang.
        ASSERT_EQ(mkfifo((harness.DataFolder() / name).c_str(), 0600), 0);
    }
    AnalyticsSdk& analytics = Shared<BackEndSuite>().Analytics();
    for (int time = 0; time < 2; ++time) {
        analytics.LogEvent("play", {});
        Guarded([] { throw Error("boom"); });
    }
    harness.RunFrames(2);
    EXPECT_EQ(harness.TakeErrors("analytics.jsonl: this is a named pipe"), 1);
    EXPECT_EQ(harness.TakeErrors("crashes.log: this is a named pipe"), 1);
    EXPECT_EQ(harness.TakeErrors("boom"), 2);
}

} // namespace
} // namespace Host
