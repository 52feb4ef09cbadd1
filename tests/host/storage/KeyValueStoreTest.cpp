#include "host/storage/KeyValueStore.h"

#include "host/core/Files.h"
#include "support/FullDisk.h"
#include "support/LogWatch.h"
#include "support/TemporaryFolder.h"
#include "support/Throws.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Host {
namespace {

struct KeyValueStoreTest : testing::Test {
    Testing::LogWatch log;
    Testing::TemporaryFolder temporary;
    const std::filesystem::path& folder = temporary.Path();
};

TEST_F(KeyValueStoreTest, AProcessKilledWhileItSavesLeavesAWholeSave) {
    int purchases = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = fork();
        if (child == 0) {
            KeyValueStore store(folder);
            for (int bought = purchases + 1;; ++bought) {
                store.Set("gold", std::to_string(-bought));
                store.Set("goods", std::to_string(bought));
                store.Commit();
            }
        }
        usleep(500 + kill * 7919 % 15000);
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const KeyValueStore store(folder);
        const int goods = std::stoi(store.Get("goods").value_or("0"));
        ASSERT_EQ(std::stoi(store.Get("gold").value_or("0")), -goods);
        ASSERT_GE(goods, purchases);
        purchases = goods;
    }
}

TEST_F(KeyValueStoreTest, ADamagedSaveIsSetAsideAndTheGoodCopyTakesOver) {
    KeyValueStore(folder).Set("gold", "7");
    const std::string whole = ReadFile(folder / "save.db");
    int number = 0;
    for (const std::string& damage : {std::string(9000, 'x'), whole.substr(0, 5000), std::string()}) {
        ReplaceFile(folder / "save.db", damage);
        EXPECT_EQ(KeyValueStore(folder).Get("gold"), "7");
        EXPECT_EQ(ReadFile(folder / ("save.db.damaged-" + std::to_string(++number))), damage);
        EXPECT_EQ(log.TakeErrors("is damaged"), 1);
    }
}

TEST_F(KeyValueStoreTest, AFullDiskIsReportedOnceAndTheWriteIsRetried) {
    {
        KeyValueStore store(folder);
        std::optional<Testing::FullDisk> fullDisk(std::in_place);
        store.Set("gold", "7");
        for (int frame = 0; frame < 300; ++frame) {
            store.Commit();
        }
        fullDisk.reset();
        EXPECT_EQ(log.TakeErrors("Cannot write the save"), 1);
        EXPECT_EQ(store.Get("gold"), "7");
    }
    EXPECT_EQ(KeyValueStore(folder).Get("gold"), "7");
}

TEST_F(KeyValueStoreTest, TheGoodCopyTakesOverOnAFullDiskToo) {
    KeyValueStore(folder).Set("gold", "7");
    ReplaceFile(folder / "save.db", std::string(9000, 'x'));
    std::optional<std::string> gold;
    {
        const Testing::FullDisk fullDisk;
        gold = KeyValueStore(folder).Get("gold");
    }
    EXPECT_EQ(gold, "7");
    EXPECT_EQ(log.TakeErrors("is damaged"), 1);
    EXPECT_EQ(KeyValueStore(folder).Get("gold"), "7");
}

TEST_F(KeyValueStoreTest, ASecondCopyOfTheGameIsRefused) {
    const KeyValueStore first(folder);
    EXPECT_THAT([this] { KeyValueStore{folder}; }, Testing::RaisesWith("Another copy of the game"));
}

} // namespace
} // namespace Host
