/*
 * Writes records through a prefixing data manager and compares them with the raw text in the
 * key-value store, in both directions. Shed covers the kinds of member a record may have, and its
 * Describe serves reading and writing alike. Text that can't be read is logged, removed from the
 * store and replaced by the last good copy or else by the caller's default. Tests that plant text
 * write straight to the store, so they have to spell out the prefix.
 */
#include "runtime/data/DataManager.h"

#include "host/storage/KeyValueStore.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace Vantrel {
namespace {

enum class Tool { Saw, Axe };

// The names stand in the order of the enumerators, since a value picks its name by position: Axe
// is 1, the second.
constexpr auto NamesOf(Tool) {
    return std::array{"Saw", "Axe"};
}

struct Shed {
    void Describe(auto member) {
        // The quoted names are the keys in stored text. Changing one cuts existing records off
        // from their value.
        member("volume", volume);
        member("levels", levels);
        member("held", held);
        member("tools", tools);
        member("stars", stars);
        member("owner", owner);
    }
    bool operator==(const Shed&) const = default;

    float volume = 0;
    std::vector<float> levels;
    Tool held = Tool::Saw;
    OrderedMap<Tool, int> tools;
    OrderedMap<int, bool> stars;
    std::optional<std::string> owner;
};

struct DataManagerTest : testing::Test {
    Testing::Harness harness;
    Host::KeyValueStore& store = Shared<Host::KeyValueStore>();
    PrefixDataManager data{std::make_shared<JsonDataManager>(), "my_"};
    // Tool{7} has no name, so as a key it is written as its number.
    const Shed shed{0.4f, {1, 0.5f}, Tool::Axe, {{Tool::Axe, 3}, {Tool::Saw, -1}, {Tool{7}, 0}}, {{12, true}}, {}};
};

TEST_F(DataManagerTest, RecordsKeepTheirStoredForm) {
    data.Set("shed", shed);
    // An enum is written as a number when it is a value, but by name when it is a key: held is 1,
    // while the map says "Axe".
    EXPECT_EQ(store.Get("my_shed"), R"({"volume":0.4,"levels":[1.0,0.5],"held":1,"tools":{"Axe":3,"Saw":-1,"7":0},)"
                                    R"("stars":{"12":true},"owner":null})");
    EXPECT_EQ(data.Get("shed", Shed{}), shed);
}

TEST_F(DataManagerTest, FloatsReadBackAsTheSameFloat) {
    // Text read as a double and then narrowed is rounded twice, which can end at a neighbouring
    // float.
    for (const float volume :
         {7.038531e-26f, 0.1f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()}) {
        data.Set("shed", Shed{.volume = volume});
        EXPECT_EQ(data.Get("shed", Shed{}).volume, volume) << store.Get("my_shed").value_or("");
    }
}

TEST_F(DataManagerTest, TheDefaultCountsOnlyWithoutAnEntry) {
    store.Set("my_shed", "");
    EXPECT_EQ(data.Get("shed", shed), shed);
    store.Set("my_shed", R"({"held":"Axe","tools":null,"unknown":[]})");
    // Members that are missing or null take Shed's own initial values, not those of the default
    // passed in. An enum value may also be given by name.
    EXPECT_EQ(data.Get("shed", shed), Shed{.held = Tool::Axe});
}

TEST_F(DataManagerTest, UnreadableTextIsSetAsideAndNamedOnce) {
    // Valid JSON, but nested so deep that a reader calling itself for each level could run out of
    // stack.
    const std::string deep = R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"b":1})";
    // Among these, 1e300 fits a double but not a float, 1e400 fits neither, and 3000000000 is
    // beyond an int's 2147483647.
    for (const char* text : {deep.c_str(), "{\"volume\":", "[]", R"({"volume":"loud"})", R"({"volume":1e300})",
                             R"({"volume":1e400})", R"({"volume":0.5} and more)", R"({"tools":{"Awl":1}})",
                             R"({"tools":{"Axe":3000000000}})", R"({"tools":{"Axe":1e10}})", "{\"\xff\":1}"}) {
        store.Set("my_shed", text);
        store.Set("my_other", "{}");
        EXPECT_EQ(data.Get("shed", shed), shed) << text;
        EXPECT_EQ(harness.TakeErrors("\"my_shed\""), 1) << text;
        EXPECT_EQ(store.Get("my_shed"), std::nullopt);
        // The entry is gone by now, so this is an ordinary read without one.
        EXPECT_EQ(data.Get("shed", shed), shed);
        EXPECT_EQ(store.Get("my_other"), "{}");
    }
}

TEST_F(DataManagerTest, TheErrorLineQuotesBytesThatAreNotUtf8Escaped) {
    store.Set("my_shed", "{\"owner\":\"caf\xe9\"}");
    EXPECT_EQ(data.Get("shed", shed), shed);
    // In a raw string the backslash is literal: the log shows the byte as the four characters
    // \xE9.
    EXPECT_EQ(harness.TakeErrors(R"(last read: '"caf\xE9)"), 1);
    EXPECT_FALSE(harness.HasLine("\xe9"));
}

TEST_F(DataManagerTest, ALargeRecordReadsBackEqualAfterARestart) {
    const auto ownedBy = [](std::size_t length) { return Shed{.owner = std::string(length, 'x')}; };
    // Size of the record with an empty owner. Each x adds one byte, so a name of bytes - bare
    // letters gives exactly the size wanted.
    const std::size_t bare = RecordJson::Write(ownedBy(0)).dump().size();
    for (const std::size_t bytes : {std::size_t{65'536}, std::size_t{65'552}, std::size_t{1} << 20}) {
        const Shed written = ownedBy(bytes - bare);
        data.Set("shed", written);
        harness.Restart();
        // Fetched again, because the member store was bound before the restart.
        EXPECT_EQ(Shared<Host::KeyValueStore>().Get("my_shed").value_or("").size(), bytes);
        EXPECT_EQ(data.Get("shed", shed), written) << bytes;
    }
}

TEST_F(DataManagerTest, ARecordThatCannotBeReadIsTakenFromTheGoodCopyWhereItIsSoundThere) {
    const std::string sound = RecordJson::Write(shed).dump();
    // Ends inside the second level, after "0.", so it can't be parsed.
    const std::string cut = sound.substr(0, 30);
    sqlite3* goodCopy = nullptr;
    ASSERT_EQ(sqlite3_open((harness.DataFolder() / "save.good.db").c_str(), &goodCopy), SQLITE_OK);
    // The JSON holds no single quotes, so it can go into the SQL text as it is.
    const std::string rows = "CREATE TABLE entries(key TEXT PRIMARY KEY, value TEXT); INSERT INTO entries VALUES"
                             "('my_kept', '" +
                             sound + "'), ('my_spoilt', '" + cut + "')";
    ASSERT_EQ(sqlite3_exec(goodCopy, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(goodCopy);
    for (const std::string key : {"kept", "spoilt", "missing"}) {
        const bool isKept = key == "kept";
        store.Set("my_" + key, cut);
        // The default is a bare Shed, so the full one can have come only from the good copy.
        EXPECT_EQ(data.Get(key, Shed{}), isKept ? shed : Shed{}) << key;
        EXPECT_EQ(harness.TakeErrors(isKept ? "is taken from the last good copy" : "goes on without it"), 1) << key;
        // A sound copy is also written back to the store; otherwise the entry is removed.
        EXPECT_EQ(store.Get("my_" + key), isKept ? std::optional(sound) : std::nullopt) << key;
    }
}

} // namespace
} // namespace Vantrel
