#include "runtime/data/RecordJson.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using testing::HasSubstr;

/// A name that counts how often it is told apart from another.
struct CountedName {
    CountedName(std::string text) : text(std::move(text)) {}

    // Which of the two the reader uses is its own affair.
    [[maybe_unused]] friend bool operator==(const CountedName& a, const CountedName& b) {
        ++comparisons;
        return a.text == b.text;
    }
    [[maybe_unused]] friend bool operator<(const CountedName& a, const CountedName& b) {
        ++comparisons;
        return a.text < b.text;
    }

    static inline std::int64_t comparisons = 0;
    std::string text;
};

std::string ObjectOf(int members, int namesTaken = 0) {
    std::string text = "{";
    for (int member = 0; member < members; ++member) {
        text += fmt::format(R"({}"{:07}":{})", member == 0 ? "" : ",", namesTaken > 0 ? member % namesTaken : member,
                            member);
    }
    return text + "}";
}

TEST(RecordJson, AMapOfManyKeysIsReadInAboutAStepAKey) {
    constexpr int Keys = 20'000;
    const RecordJson::Json json = RecordJson::Parse(ObjectOf(Keys));
    CountedName::comparisons = 0;
    const auto map = RecordJson::Read<OrderedMap<CountedName, int>>(json);
    EXPECT_EQ(map.size(), Keys);
    // Looking each key up among those before it takes Keys² / 2, 200 million.
    EXPECT_LT(CountedName::comparisons, 40 * Keys);
}

TEST(RecordJson, AnObjectOfManyMembersIsRead) {
    // Looking each name up among those before it takes 45,000 million comparisons, far longer than a test may run.
    constexpr int Members = 300'000;
    const RecordJson::Json json = RecordJson::Parse(ObjectOf(Members));
    ASSERT_EQ(json.size(), Members);
    EXPECT_EQ(json.back(), Members - 1);
}

TEST(RecordJson, AMapOfManyKeysIsWrittenWhole) {
    // Setting each key as the library does looks it up among those before it: 125,000 million comparisons.
    constexpr int Keys = 500'000;
    std::vector<OrderedMap<int, int>::Entry> entries;
    for (int key = 0; key < Keys; ++key) {
        entries.emplace_back(key, -key);
    }
    const RecordJson::Json json = RecordJson::Write(OrderedMap<int, int>(std::move(entries)));
    ASSERT_EQ(json.size(), Keys);
    EXPECT_EQ(json.begin().key(), "0");
    EXPECT_EQ(json.back(), 1 - Keys);
    EXPECT_EQ(json.dump().substr(0, 16), R"({"0":0,"1":-1,"2)");
}

TEST(RecordJson, ANameThatComesAgainKeepsItsPlaceAndTakesTheLaterValue) {
    // Few names are looked for one by one, and many by their hash.
    for (const int names : {3, 20}) {
        const RecordJson::Json json = RecordJson::Parse(ObjectOf(3 * names, names));
        std::vector<std::pair<std::string, int>> members;
        for (auto member = json.begin(); member != json.end(); ++member) {
            members.emplace_back(member.key(), member.value().get<int>());
        }
        ASSERT_EQ(members.size(), names);
        for (int name = 0; name < names; ++name) {
            EXPECT_EQ(members[name], std::pair(fmt::format("{:07}", name), 2 * names + name)) << names;
        }
    }
    const auto map = RecordJson::Read<OrderedMap<int, int>>(RecordJson::Parse(R"({"1":1,"2":2,"01":3})"));
    EXPECT_EQ(map, (OrderedMap<int, int>{{1, 3}, {2, 2}}));
}

TEST(RecordJson, AnErrorQuotesOnlyTheBeginningOfALongText) {
    const std::string letters(200'000, 'a');
    const std::string digits(200'000, '1');
    for (const auto& [text, beginning] : std::vector<std::pair<std::string, std::string>>{
             {'"' + letters + '"', "aaaaaaaaaa"},
             {'"' + letters, "aaaaaaaaaa"},
             {R"({")" + letters + R"(":1})", "aaaaaaaaaa"},
             {digits, "1111111111"},
         }) {
        try {
            RecordJson::Read<OrderedMap<int, int>>(RecordJson::Parse(text));
            ADD_FAILURE() << "read " << text.substr(0, 20);
        } catch (const Host::Error& error) {
            const std::string_view message = error.what();
            EXPECT_LT(message.size(), 500) << message.substr(0, 200);
            EXPECT_THAT(message, HasSubstr(beginning)) << message.substr(0, 200);
        }
    }
}

} // namespace
} // namespace Vantrel
