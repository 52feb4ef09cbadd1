#include "host/storage/KeyValueStore.h"

#include "host/core/Files.h"
#include "support/FullDisk.h"
#include "support/LogWatch.h"
#include "support/TemporaryFolder.h"
#include "support/Throws.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Host {
namespace {

/// While it lives, this process can read the folder but write nothing in it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
        SetModes(0555);
        // Modes mean nothing to the superuser.
        EXPECT_TRUE(_user != 0 || seteuid(Nobody) == 0);
    }
    ~ReadOnlyFolder() {
        EXPECT_EQ(seteuid(_user), 0);
        SetModes(0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static constexpr uid_t Nobody = 65534;

    void SetModes(mode_t mode) const {
        chmod(_folder.c_str(), mode);
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            chmod(entry.path().c_str(), mode);
        }
    }

    std::filesystem::path _folder;
    uid_t _user = geteuid();
};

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

TEST_F(KeyValueStoreTest, AReadOnlySaveIsPlayedFromAndWrittenOnceThatIsAllowed) {
    KeyValueStore running(folder);
    running.Set("gold", "7");
    running.Commit();
    for (const bool wasClosed : {false, true}) {
        const Testing::TemporaryFolder copy;
        std::filesystem::copy(folder, copy.Path());
        if (wasClosed) {
            KeyValueStore(copy.Path()).Set("gold", "7");
        }
        ASSERT_NE(exists(copy.Path() / "save.db-wal"), wasClosed);
        {
            std::optional<ReadOnlyFolder> readOnly(copy.Path());
            KeyValueStore store(copy.Path());
            EXPECT_EQ(store.Get("gold"), "7");
            store.Set("stars", "3");
            store.Commit();
            EXPECT_EQ(log.TakeErrors("Cannot write the save"), 1);
            readOnly.reset();
        }
        const KeyValueStore store(copy.Path());
        EXPECT_EQ(store.Get("gold"), "7");
        EXPECT_EQ(store.Get("stars"), "3");
    }
}

TEST_F(KeyValueStoreTest, ASecondCopyOfTheGameIsRefused) {
    const KeyValueStore first(folder);
    EXPECT_THAT([this] { KeyValueStore{folder}; }, Testing::RaisesWith("Another copy of the game"));
}

} // namespace
} // namespace Host
