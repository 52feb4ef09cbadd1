/*
 * Checks how defaults are converted between types, and how fetched values pass from one run to the
 * next. `LivesInANewRun` restarts the harness, builds a manager whose default is 3 and returns the
 * value in force after initialization. What a run fetches from remote-config.json is kept in
 * remote-config.fetched.json and counts from the following run. Files written between the calls
 * therefore decide what a later run sees.
 */
#include "runtime/remoteconfig/RemoteConfigManager.h"

#include "host/core/Files.h"
#include "host/sdk/LocalSuite.h"
#include "support/Harness.h"
#include "support/ReadOnlyFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace Vantrel {
namespace {

TEST(RemoteConfigTest, DefaultsAreConvertedOnlyBetweenKindredTypes) {
    const auto config = LocalRemoteConfigManager::Builder{
        {{"yes", "TrUe"},
         {"flag", true},
         {"one", 1},
         {"two", 2},
         {"half", 0.5f},
         {"text", " +1.5 "},
         {"big",
          "4294967297"}}}.Build();
    EXPECT_TRUE(config->GetBool("yes") && config->GetBool("flag") && config->GetBool("one"));
    EXPECT_FALSE(config->GetBool("two") || config->GetBool("text"));
    EXPECT_EQ(config->GetLong("big"), 4294967297);
    // The value is 2^32 + 1, and its low 32 bits are 1.
    EXPECT_EQ(GetInt(*config, "big"), 1);
    EXPECT_EQ(config->GetDouble("text"), 1.5);
    EXPECT_EQ(config->GetString("half"), "0.5");
    EXPECT_THROW(config->GetBool("half"), Host::InvalidCastError);
    EXPECT_THROW(config->GetDouble("one"), Host::InvalidCastError);
    EXPECT_THROW(config->GetString("flag"), Host::InvalidCastError);
    EXPECT_THROW(config->GetLong("text"), Host::Error);
    EXPECT_THROW(config->GetLong("absent"), Host::KeyNotFoundError);
}

class SuiteRemoteConfigTest : public testing::Test, public Testing::Harness {
protected:
    void Write(const char* file, std::string_view text) { Host::ReplaceFile(DataFolder() / file, text); }

    std::int64_t LivesInANewRun(bool isSuiteAvailable = true) {
        Restart();
        // The restart comes first, so the setting applies to the suite of the new run.
        dynamic_cast<Host::LocalSuite&>(Shared<Host::BackEndSuite>()).SetAvailable(isSuiteAvailable);
        const auto config = FirebaseRemoteConfigManager::Builder{{{"lives", 3}}}.Build();
        config->Initialize(1).Result();
        return config->GetLong("lives");
    }
};

TEST_F(SuiteRemoteConfigTest, WhatIsFetchedCountsFromTheNextRun) {
    Write("remote-config.json", R"({"lives": 5})");
    EXPECT_EQ(LivesInANewRun(), 3);
    EXPECT_EQ(LivesInANewRun(), 5);
    // Without the suite the fetched 5 is not used either, and the default returns.
    EXPECT_EQ(LivesInANewRun(false), 3);
}

TEST_F(SuiteRemoteConfigTest, AFolderThatKeepsWhatWasFetchedSaysSoInOneClearLine) {
    Write("remote-config.json", R"({"lives": 5})");
    LivesInANewRun();
    // With nothing on offer any more, the next run has to drop the fetched copy, which the
    // read-only folder prevents.
    std::filesystem::remove(DataFolder() / "remote-config.json");
    {
        const Testing::ReadOnlyFolder readOnly(DataFolder());
        EXPECT_EQ(LivesInANewRun(), 3);
        EXPECT_EQ(
            TakeErrors("remote-config.fetched.json: cannot remove it (Permission denied), so what it holds counts "
                       "again at the next start"),
            1);
    }
    EXPECT_FALSE(HasLine("filesystem error"));
}

TEST_F(SuiteRemoteConfigTest, ADamagedFileIsReportedAndLeavesTheDefaults) {
    Write("remote-config.json", "{\n  \"lives\": 5,\n  lives: 6\n}");
    EXPECT_EQ(LivesInANewRun(), 3);
    // The key on the third line has no quotes. The position in the message points at its first
    // letter.
    EXPECT_EQ(TakeErrors("remote-config.json: parse error at line 3, column 3"), 1);

    Write("remote-config.json", R"({"lives": "7"})");
    // This is valid JSON but not an object, so it is reported. The same run still fetches the "7",
    // which the next run reads as a number.
    Write("remote-config.fetched.json", "[]");
    EXPECT_EQ(LivesInANewRun(), 3);
    EXPECT_EQ(TakeErrors("remote-config.fetched.json"), 1);
    EXPECT_EQ(LivesInANewRun(), 7);
}

TEST_F(SuiteRemoteConfigTest, APipeInPlaceOfEitherFileIsRefusedAtOnceByName) {
    for (const char* file : {"remote-config.json", "remote-config.fetched.json"}) {
        // Opening a pipe for reading normally waits for a writer, so without the refusal the run
        // could hang here.
        ASSERT_EQ(mkfifo((DataFolder() / file).c_str(), 0600), 0);
        EXPECT_EQ(LivesInANewRun(), 3) << file;
        EXPECT_EQ(TakeErrors(std::string(file) + ": this is a named pipe, where a file should be"), 1) << file;
        std::filesystem::remove(DataFolder() / file);
    }
}

} // namespace
} // namespace Vantrel
