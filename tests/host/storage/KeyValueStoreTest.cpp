/*
 * Tests a key-value store that keeps a game's save as SQLite files in one folder, by damaging,
 * removing or replacing those files and opening the store again. Values go in through Set, reach
 * the disk at Commit or when the store is destroyed, and are checked through another store on the
 * same folder. Opening is where a bad save.db is moved aside under a numbered name and
 * save.good.db takes over. Since a folder admits one store at a time, a store has to be gone
 * before the next one opens, hence the inner blocks and temporaries.
 */
#include "host/storage/KeyValueStore.h"

#include "host/core/Files.h"
#include "support/FullDisk.h"
#include "support/LogWatch.h"
#include "support/ReadOnlyFolder.h"
#include "support/SystemCallKill.h"
#include "support/TemporaryFolder.h"
#include "support/Throws.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <tuple>

namespace Host {
namespace {

struct KeyValueStoreTest : testing::Test {
    Testing::LogWatch log;
    Testing::TemporaryFolder temporary;
    // Initialised from temporary, which must stay declared above it, as members are initialised in
    // the order of their declaration.
    const std::filesystem::path& folder = temporary.Path();
};

TEST_F(KeyValueStoreTest, AProcessKilledWhileItSavesLeavesAWholeSave) {
    // The highest count read back so far. A later save may hold more but not less, or a finished
    // commit was lost.
    int purchases = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = fork();
        if (child == 0) {
            KeyValueStore store(folder);
            for (int bought = purchases + 1;; ++bought) {
                // Both entries go into one commit and add up to zero, so a save with only one of
                // them brought up to date shows as a mismatch.
                store.Set("gold", std::to_string(-bought));
                store.Set("goods", std::to_string(bought));
                store.Commit();
            }
        }
        // The product is reduced before 500 is added, so the delays lie between 500 and 15499
        // microseconds: 500, 8419, 1338 and so on. The kill thus comes after a different delay
        // each time.
        usleep(500 + kill * 7919 % 15000);
        ::kill(child, SIGKILL);
        // The child's hold on the folder lasts until it is gone, so the store below cannot open
        // before this returns.
        waitpid(child, nullptr, 0);

        const KeyValueStore store(folder);
        const int goods = std::stoi(store.Get("goods").value_or("0"));
        ASSERT_EQ(std::stoi(store.Get("gold").value_or("0")), -goods);
        ASSERT_GE(goods, purchases);
        purchases = goods;
    }
}

TEST_F(KeyValueStoreTest, ADamagedSaveIsSetAsideAndTheGoodCopyTakesOver) {
    // Without a Commit, the temporary store writes when it is destroyed at the end of this
    // statement, and leaves the good copy beside the save.
    KeyValueStore(folder).Set("gold", "7");
    const std::string whole = ReadFile(folder / "save.db");
    int number = 0;
    // No database at all, one cut off inside its second page, and an empty file, which SQLite by
    // itself would take for a new database.
    for (const std::string& damage : {std::string(9000, 'x'), whole.substr(0, 5000), std::string()}) {
        ReplaceFile(folder / "save.db", damage);
        EXPECT_EQ(KeyValueStore(folder).Get("gold"), "7");
        // The number goes up with each damage, so a file set aside earlier is not written over.
        EXPECT_EQ(ReadFile(folder / ("save.db.damaged-" + std::to_string(++number))), damage);
        EXPECT_EQ(log.TakeErrors("is damaged"), 1);
    }
}

TEST_F(KeyValueStoreTest, AMissingSaveIsTakenFromItsGoodCopy) {
    KeyValueStore(folder).Set("gold", "7");
    const Testing::TemporaryFolder other;
    // Stays open, since SQLite deletes a write-ahead journal when the last connection closes, and
    // the loop needs one to copy.
    KeyValueStore running(other.Path());
    running.Set("gold", "1");
    running.Commit();
    for (const bool hasJournal : {false, true}) {
        std::filesystem::remove(folder / "save.db");
        // Another file's journal, which would be played into the copy.
        if (hasJournal) {
            std::filesystem::copy_file(other.Path() / "save.db-wal", folder / "save.db-wal");
        }
        EXPECT_EQ(KeyValueStore(folder).Get("gold"), "7");
        // The journal is moved aside under the save's name even though there is no save.db to go
        // with it.
        EXPECT_EQ(exists(folder / "save.db.damaged-1-wal"), hasJournal);
    }
}

TEST_F(KeyValueStoreTest, AProcessKilledWhileItTakesTheGoodCopyLosesNothing) {
    KeyValueStore(folder).Set("gold", "7");
    bool isKilled = true;
    // Each pass kills the recovery one system call later than the last, until it runs to its end
    // and there is nothing left to kill.
    for (int call = 0; isKilled; ++call) {
        // The same steps each time: a damaged file set aside before is looked past.
        std::filesystem::remove(folder / "save.db.damaged-1");
        ReplaceFile(folder / "save.db", std::string(9000, 'x'));
        // The braces matter: KeyValueStore(folder); as a statement would declare a variable named
        // folder instead of opening a store there.
        isKilled = Testing::KillAtSystemCall(call, [this] { KeyValueStore{folder}; });
        ASSERT_EQ(KeyValueStore(folder).Get("gold"), "7") << call;
        // Ready for the next damage, and nothing left half made.
        ASSERT_TRUE(exists(folder / "save.good.db")) << call;
        ASSERT_FALSE(exists(folder / "save.good.db.new")) << call;
    }
    // The number of reports depends on how many system calls a recovery makes, so they are taken
    // without comparing the count.
    log.TakeErrors("is damaged");
}

TEST_F(KeyValueStoreTest, ADamagedGoodCopyIsSetAsideToo) {
    KeyValueStore(folder).Set("gold", "7");
    const std::string whole = ReadFile(folder / "save.db");
    ReplaceFile(folder / "save.db", whole.substr(0, 5000));
    // Cut to another length than the save, so the comparisons below can tell which file went under
    // which name.
    ReplaceFile(folder / "save.good.db", whole.substr(0, 4000));
    EXPECT_EQ(KeyValueStore(folder).Get("gold"), std::nullopt);
    EXPECT_EQ(ReadFile(folder / "save.db.damaged-1"), whole.substr(0, 5000));
    EXPECT_EQ(ReadFile(folder / "save.good.db.damaged-1"), whole.substr(0, 4000));
    EXPECT_EQ(log.TakeErrors("is damaged"), 2);
}

TEST_F(KeyValueStoreTest, ASaveRemovedWhileTheGameRunsIsMadeAgain) {
    {
        KeyValueStore store(folder);
        store.Set("gold", "7");
        store.Commit();
        // The good copy goes as well, so what the store holds in memory is all that is left of
        // gold. Its return at the end shows that everything held is written anew, not just the
        // latest change.
        std::filesystem::remove_all(folder);
        store.Set("stars", "3");
        store.Commit();
        EXPECT_EQ(log.TakeErrors("was removed while the game ran"), 1);
        store.Set("stars", "4");
    }
    const KeyValueStore store(folder);
    EXPECT_EQ(store.Get("gold"), "7");
    EXPECT_EQ(store.Get("stars"), "4");
}

TEST_F(KeyValueStoreTest, AFolderOrSaveReplacedWhileTheGameRunsIsFollowed) {
    // The empty name stands for the whole folder being replaced, save.db for the save and its
    // journal files alone.
    for (const std::filesystem::path replaced : {"", "save.db"}) {
        const Testing::TemporaryFolder copy;
        const std::filesystem::path game = copy.Path() / "game";
        std::filesystem::create_directories(game);
        {
            KeyValueStore store(game);
            store.Set("gold", "7");
            store.Commit();
            // As a player's copy and move back does it.
            std::filesystem::copy(game, copy.Path() / "kept", std::filesystem::copy_options::recursive);
            for (const auto& entry : std::filesystem::directory_iterator(copy.Path() / "kept")) {
                // The prefix matches save.db and its -wal and -shm companions but not
                // save.good.db, which stays as it was.
                if (!replaced.empty() && entry.path().filename().string().starts_with("save.db")) {
                    std::filesystem::rename(entry.path(), game / entry.path().filename());
                }
            }
            if (replaced.empty()) {
                std::filesystem::remove_all(game);
                std::filesystem::rename(copy.Path() / "kept", game);
            }
            // There is nothing new to write, yet this commit must already notice the swap and
            // claim the new files, as a second store has to be refused right after it.
            store.Commit();
            EXPECT_THAT([&game] { KeyValueStore{game}; }, Testing::RaisesWith("Another copy of the game"));
            store.Set("stars", "3");
            store.Commit();
            EXPECT_EQ(log.TakeErrors("was replaced while the game ran"), 1) << replaced;
            store.Set("stars", "4");
        }
        const KeyValueStore store(game);
        EXPECT_EQ(store.Get("gold"), "7") << replaced;
        EXPECT_EQ(store.Get("stars"), "4") << replaced;
    }
}

TEST_F(KeyValueStoreTest, AFolderThatCannotBeMadeAgainAtOnceIsTriedAgainLater) {
    for (const bool isAtExit : {false, true}) {
        const Testing::TemporaryFolder copy;
        const std::filesystem::path game = copy.Path() / "game";
        std::filesystem::create_directories(game);
        {
            KeyValueStore store(game);
            store.Set("gold", "7");
            store.Commit();
            std::filesystem::remove_all(game);
            // A plain file under the folder's name keeps the folder from being made, even for the
            // superuser.
            ReplaceFile(game, "in the way");
            store.Set("stars", "3");
            // The commits go on failing, but the failure is logged once and the values stay held
            // for a later try.
            for (int frame = 0; frame < 300; ++frame) {
                store.Commit();
            }
            EXPECT_TRUE(store.IsFailing());
            EXPECT_EQ(log.TakeErrors("was removed while the game ran"), 1);
            EXPECT_EQ(log.TakeErrors("Cannot write the save"), 1);
            std::filesystem::remove(game);
            // In the second pass no commit follows, so the destructor is the last chance to write
            // gold and stars.
            if (!isAtExit) {
                store.Commit();
                EXPECT_FALSE(store.IsFailing());
            }
        }
        const KeyValueStore store(game);
        EXPECT_EQ(store.Get("gold"), "7") << isAtExit;
        EXPECT_EQ(store.Get("stars"), "3") << isAtExit;
    }
}

TEST_F(KeyValueStoreTest, ASaveOfAnotherShapeThanTheGamesIsSetAsideAtStart) {
    // Gold stays readable after each change, so reading alone would not reveal it. An insert of
    // only a key and a value breaks on the NOT NULL column, the triggers refuse, skip or undo
    // writes, and a plain view takes no inserts. The extra table disturbs no write and still
    // counts as another shape.
    for (const char* change :
         {"DROP TABLE entries; CREATE TABLE entries(key TEXT PRIMARY KEY, value TEXT, made TEXT NOT NULL); "
          "INSERT INTO entries VALUES('gold', '7', 'then'), ('level', '4', 'then')",
          "CREATE TRIGGER refuse BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END",
          // These drop what is written without a word.
          "CREATE TRIGGER ignore BEFORE INSERT ON entries BEGIN SELECT RAISE(IGNORE); END",
          "CREATE TRIGGER forget AFTER INSERT ON entries BEGIN DELETE FROM entries WHERE key = 'level'; END",
          "ALTER TABLE entries RENAME TO kept; CREATE VIEW entries AS SELECT * FROM kept", "CREATE TABLE other(x)"}) {
        const Testing::TemporaryFolder copy;
        {
            KeyValueStore store(copy.Path());
            store.Set("gold", "7");
            store.Set("level", "4");
        }
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((copy.Path() / "save.db").c_str(), &database), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(database, change, nullptr, nullptr, nullptr), SQLITE_OK) << change;
        sqlite3_close(database);
        // Read after the close, so that the file holds the whole change and can be compared byte
        // by byte with the one set aside.
        const std::string changed = ReadFile(copy.Path() / "save.db");
        {
            KeyValueStore store(copy.Path());
            EXPECT_EQ(log.TakeErrors("is not of the game's own shape"), 1) << change;
            EXPECT_EQ(store.Get("gold"), "7");
            store.Set("stars", "3");
            store.Commit();
            EXPECT_FALSE(store.IsFailing()) << change;
        }
        // A new store reads what is really in the file, so an insert dropped in silence would show
        // here.
        const KeyValueStore store(copy.Path());
        EXPECT_EQ(store.Get("gold"), "7") << change;
        EXPECT_EQ(store.Get("level"), "4") << change;
        EXPECT_EQ(store.Get("stars"), "3") << change;
        EXPECT_EQ(ReadFile(copy.Path() / "save.db.damaged-1"), changed) << change;
    }
}

TEST_F(KeyValueStoreTest, AFolderNamedLikeAnAddressIsAPath) {
    // SQLite reads "file:/x/other.db#/save.db" as the address of /x/other.db.
    std::filesystem::create_directories(folder / "other");
    KeyValueStore(folder / "other").Set("gold", "7");
    const std::string other = ReadFile(folder / "other/save.db");
    const std::filesystem::path working = std::filesystem::current_path();
    // The name has to begin with "file:" to look like an address, so it must be relative, and the
    // test moves into the folder for it.
    std::filesystem::current_path(folder);
    // Read as an address, this would lose everything from the # on, and the 9 would land in
    // other/save.db.
    const std::filesystem::path named = "file:" + (folder / "other/save.db#").string();
    std::filesystem::create_directories(named);
    KeyValueStore(named).Set("gold", "9");
    std::filesystem::current_path(working);
    EXPECT_EQ(ReadFile(folder / "other/save.db"), other);
    EXPECT_EQ(KeyValueStore(folder / named).Get("gold"), "9");
}

TEST_F(KeyValueStoreTest, ASaveThatIsNoFileIsNamedWithWhatToDo) {
    const auto folderSave = [this] { std::filesystem::create_directories(folder / "save.db"); };
    // Opening a pipe to read waits for a writer, and /dev/zero never ends, so a store that simply
    // read either would hang.
    const auto pipeSave = [this] { mkfifo((folder / "save.db").c_str(), 0644); };
    const auto deviceSave = [this] { std::filesystem::create_symlink("/dev/zero", folder / "save.db"); };
    // How to make the odd save, whether a good copy lies beside it, and what is told. The advice
    // depends on the copy: the game would start either from it or from nothing.
    const std::vector<std::tuple<std::function<void()>, bool, std::string>> cases{
        {folderSave, false,
         "save.db: this is a folder, where the save should be a file. Move it out of the way, and "
         "the game starts a new save, as there is no good copy of it."},
        {folderSave, true,
         "save.db: this is a folder, where the save should be a file. Move it out of the way, and "
         "the game starts from the last good copy of the save."},
        {pipeSave, true, "save.db: this is not a regular file, where the save should be one. Move it out"},
        {deviceSave, false, "save.db: this is not a regular file, where the save should be one. Move it out"},
    };
    for (const auto& [make, hasGoodCopy, told] : cases) {
        if (hasGoodCopy) {
            KeyValueStore(folder).Set("gold", "7");
        }
        std::filesystem::remove(folder / "save.db");
        make();
        EXPECT_THAT([this] { KeyValueStore{folder}; }, Testing::RaisesWith(told));
        std::filesystem::remove(folder / "save.db");
        // Left in place, this copy would change the advice in a later case that expects none.
        std::filesystem::remove(folder / "save.good.db");
    }
}

TEST_F(KeyValueStoreTest, AnEntrySetAsideIsKeptWithItsReason) {
    {
        KeyValueStore store(folder);
        store.Set("gold", "{\"gold\":");
        store.Set("stars", "3");
        store.Commit();
        store.SetAside("gold", "it is cut short");
        // A key without a value has nothing to keep, so it leaves no row, as the comparison at the
        // end shows.
        store.SetAside("never set", "nothing");
        EXPECT_EQ(store.Get("gold"), std::nullopt);
    }
    EXPECT_EQ(KeyValueStore(folder).Get("gold"), std::nullopt);
    EXPECT_EQ(KeyValueStore(folder).Get("stars"), "3");

    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open_v2((folder / "save.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::vector<std::string> kept;
    // SQLite calls this once for each row, and a result other than 0 would stop the query. The
    // columns are strung together, so one row gives three strings.
    sqlite3_exec(
        database, "SELECT key, value, reason FROM set_aside",
        [](void* rows, int count, char** values, char**) {
            for (int column = 0; column < count; ++column) {
                static_cast<std::vector<std::string>*>(rows)->emplace_back(values[column]);
            }
            return 0;
        },
        &kept, nullptr);
    sqlite3_close(database);
    EXPECT_EQ(kept, (std::vector<std::string>{"gold", "{\"gold\":", "it is cut short"}));
}

TEST_F(KeyValueStoreTest, AFullDiskIsReportedOnceAndTheWriteIsRetried) {
    {
        KeyValueStore store(folder);
        // Held in an optional, so that space can come back while the store is still open.
        std::optional<Testing::FullDisk> fullDisk(std::in_place);
        store.Set("gold", "7");
        for (int frame = 0; frame < 300; ++frame) {
            store.Commit();
        }
        fullDisk.reset();
        EXPECT_EQ(log.TakeErrors("Cannot write the save"), 1);
        // Served from memory, as no commit has succeeded. The destructor then has space to write
        // it.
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
        // This store opens, reads and closes while the disk is full, so the value must come from
        // the good copy without a new save being finished first.
        gold = KeyValueStore(folder).Get("gold");
    }
    EXPECT_EQ(gold, "7");
    EXPECT_EQ(log.TakeErrors("is damaged"), 1);
    EXPECT_EQ(KeyValueStore(folder).Get("gold"), "7");
}

TEST_F(KeyValueStoreTest, AReadOnlySaveIsPlayedFromAndWrittenOnceThatIsAllowed) {
    // Stays open, so that its folder keeps a journal beside the save and the copies made below
    // carry both.
    KeyValueStore running(folder);
    running.Set("gold", "7");
    running.Commit();
    for (const bool wasClosed : {false, true}) {
        const Testing::TemporaryFolder copy;
        std::filesystem::copy(folder, copy.Path());
        if (wasClosed) {
            // Opening and closing a store folds the journal into the save, which gives the second
            // state to test: a save without a journal.
            KeyValueStore(copy.Path()).Set("gold", "7");
        }
        ASSERT_NE(exists(copy.Path() / "save.db-wal"), wasClosed);
        {
            std::optional<Testing::ReadOnlyFolder> readOnly(copy.Path());
            KeyValueStore store(copy.Path());
            EXPECT_EQ(store.Get("gold"), "7");
            store.Set("stars", "3");
            store.Commit();
            EXPECT_EQ(log.TakeErrors("Cannot write the save"), 1);
            // Writing is allowed again only after the last Commit, so it is the destructor that
            // has to bring stars to the disk.
            readOnly.reset();
        }
        const KeyValueStore store(copy.Path());
        EXPECT_EQ(store.Get("gold"), "7");
        EXPECT_EQ(store.Get("stars"), "3");
    }
}

TEST_F(KeyValueStoreTest, AnUnwritableSaveInAWritableFolderIsKeptBesideANewOne) {
    KeyValueStore(folder).Set("gold", "7");
    const std::string old = ReadFile(folder / "save.db");
    ASSERT_EQ(chmod((folder / "save.db").c_str(), 0444), 0);
    // Modes mean nothing to the superuser, who plays as another user in a folder of that user's.
    const uid_t user = geteuid();
    constexpr uid_t Nobody = 65534;
    if (user == 0) {
        // The folder alone changes hands. The save stays the superuser's and read-only, but the
        // new user may rename and make files around it.
        ASSERT_EQ(chown(folder.c_str(), Nobody, Nobody), 0);
        ASSERT_EQ(seteuid(Nobody), 0);
    }
    {
        KeyValueStore store(folder);
        store.Set("stars", "3");
        store.Commit();
        // Renaming a file takes the right to write to its folder, not to the file, so the old save
        // can step aside for a new one.
        EXPECT_FALSE(store.IsFailing());
        EXPECT_EQ(log.TakeErrors(
                      fmt::format("The save {} cannot be written (Permission denied)", (folder / "save.db").string())),
                  1);
    }
    const KeyValueStore store(folder);
    EXPECT_EQ(store.Get("gold"), "7");
    EXPECT_EQ(store.Get("stars"), "3");
    EXPECT_EQ(ReadFile(folder / "save.db.unwritable-1"), old);
    // The effective user belongs to the whole process, so the tests that follow need it back.
    ASSERT_EQ(seteuid(user), 0);
}

TEST_F(KeyValueStoreTest, TheGoodCopyIsBroughtUpToASoundSaveThatItDoesNotMatch) {
    for (const bool isKilled : {false, true}) {
        const Testing::TemporaryFolder copy;
        KeyValueStore(copy.Path()).Set("gold", "5000");
        // An older good copy, put back once the save has moved on to 7000, as if the game had died
        // between writing the two.
        const std::string behind = ReadFile(copy.Path() / "save.good.db");
        KeyValueStore(copy.Path()).Set("gold", "7000");
        ReplaceFile(copy.Path() / "save.good.db", behind);
        if (isKilled) {
            // Killed once the game has read what it holds, before it exits.
            const pid_t child = fork();
            if (child == 0) {
                KeyValueStore store(copy.Path());
                store.Get("gold");
                store.Commit();
                // No destructor runs after this, so the good copy must have been brought up to
                // date before the exit.
                raise(SIGKILL);
            }
            waitpid(child, nullptr, 0);
        } else {
            KeyValueStore{copy.Path()};
        }
        ReplaceFile(copy.Path() / "save.db", std::string(9000, 'x'));
        EXPECT_EQ(KeyValueStore(copy.Path()).Get("gold"), "7000") << isKilled;
        EXPECT_EQ(log.TakeErrors("is damaged"), 1);
    }
}

TEST_F(KeyValueStoreTest, ADamagedGoodCopyBesideASoundSaveIsSetAsideAndWhatCanBeReadOfItCounts) {
    {
        KeyValueStore store(folder);
        store.Set("gold", "5");
        // Its own pages, after those of gold.
        store.Set("tail", std::string(6000, 't'));
    }
    const std::string goodCopy = ReadFile(folder / "save.good.db");
    // The last page of the long entry, which overflows its own.
    const std::size_t page = goodCopy.rfind(std::string(1000, 't')) / 4096 * 4096;
    std::string damagedHeader = goodCopy;
    // SQLite's file header takes the first 100 bytes and the root of its schema table follows, so
    // with these bytes gone no table can be found.
    damagedHeader.replace(100, 20, std::string(20, 'x'));
    std::string damagedTail = goodCopy;
    damagedTail.replace(page, 4096, std::string(4096, 'x'));
    for (const auto& [damaged, kept] :
         std::vector<std::pair<std::string, std::optional<std::string>>>{{damagedHeader, {}}, {damagedTail, "5"}}) {
        const Testing::TemporaryFolder copy;
        std::filesystem::copy(folder, copy.Path());
        ReplaceFile(copy.Path() / "save.good.db", damaged);
        {
            KeyValueStore store(copy.Path());
            EXPECT_EQ(log.TakeErrors("save.good.db, is damaged"), 1);
            // The sound save holds 5 in both cases, so the missing value after the header damage
            // shows that GetKept answers from the damaged copy.
            EXPECT_EQ(store.GetKept("gold"), kept);
            EXPECT_TRUE(store.FoundDamage().isFound);
        }
        EXPECT_EQ(ReadFile(copy.Path() / "save.good.db.damaged-1"), damaged);
        EXPECT_EQ(KeyValueStore(copy.Path()).GetKept("tail"), std::string(6000, 't'));
    }
}

TEST_F(KeyValueStoreTest, APausedCopyKeepsOutASecondWhateverIsDoneToTheFolder) {
    const std::filesystem::path game = folder / "game";
    std::filesystem::create_directories(game);
    const pid_t paused = fork();
    if (paused == 0) {
        {
            KeyValueStore store(game);
            store.Set("gold", "7");
            store.Commit();
            raise(SIGSTOP);
            store.Set("gold", "8");
        }
        // _exit runs no destructors, so the inner block has to end the store, and thereby write
        // the 8, before it. It also keeps the child from going on into the rest of the tests.
        _exit(0);
    }
    int status = 0;
    // WUNTRACED makes the wait return when the child stops, by which time it has committed the 7
    // and still holds the store.
    ASSERT_EQ(waitpid(paused, &status, WUNTRACED), paused);
    ASSERT_TRUE(WIFSTOPPED(status));
    // The folder is replaced by a copy of itself in one rename.
    std::filesystem::copy(game, folder / "copy", std::filesystem::copy_options::recursive);
    ASSERT_EQ(renameat2(AT_FDCWD, (folder / "copy").c_str(), AT_FDCWD, game.c_str(), RENAME_EXCHANGE), 0);
    // The files that the paused store opened now lie under "copy", so a lock on them alone would
    // not keep a store out of "game".
    EXPECT_THAT([&game] { KeyValueStore{game}; }, Testing::RaisesWith("Another copy of the game"));
    kill(paused, SIGCONT);
    ASSERT_EQ(waitpid(paused, &status, 0), paused);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(KeyValueStore(game).Get("gold"), "8");
}

TEST_F(KeyValueStoreTest, NoCopyWritesOverASaveThatAnotherHasWritten) {
    const std::filesystem::path game = folder / "game";
    const std::filesystem::path other = folder / "other";
    std::filesystem::create_directories(game);
    {
        KeyValueStore first(game);
        first.Set("gold", "7");
        first.Commit();
        // Another copy plays on a copy of the folder, which is then moved into its place.
        std::filesystem::copy(game, other, std::filesystem::copy_options::recursive);
        {
            KeyValueStore second(other);
            second.Set("gold", "100");
        }
        ASSERT_EQ(renameat2(AT_FDCWD, other.c_str(), AT_FDCWD, game.c_str(), RENAME_EXCHANGE), 0);
        // Gold changes each time, from 8 to 307, so every commit has something to write and must
        // hold it back.
        for (int frame = 0; frame < 300; ++frame) {
            first.Set("gold", std::to_string(8 + frame));
            first.Commit();
        }
        // A replaced folder that nobody has written to since is taken over by the running store.
        // This one holds newer writes, so the store gives way instead.
        EXPECT_TRUE(first.IsOvertaken());
        EXPECT_EQ(log.TakeErrors("was replaced while the game ran"), 1);
        EXPECT_EQ(log.TakeErrors("has been written by another copy of the game"), 1);
    }
    // The destructor of first has run by now, and it must not have written its 307 either.
    EXPECT_EQ(KeyValueStore(game).Get("gold"), "100");
}

TEST_F(KeyValueStoreTest, ASecondCopyOfTheGameIsRefused) {
    const KeyValueStore first(folder);
    // Both stores are in one process, so the refusal cannot rest on a lock that holds only between
    // processes, as fcntl's record locks do.
    EXPECT_THAT([this] { KeyValueStore{folder}; }, Testing::RaisesWith("Another copy of the game"));
}

} // namespace
} // namespace Host
