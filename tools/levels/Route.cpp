/*
 * Reads and writes routes as text and judges how a level played by one has gone. In memory a route
 * has one entry for each beat; in its file, equal beats in a row are joined into one word with a
 * count. KeysOf defines the spelling of the keys for both directions, so LoadRoute accepts what
 * SaveRoute writes.
 */
#include "levels/Route.h"

#include "host/core/Errors.h"
#include "host/core/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace Testing {
namespace {

constexpr int WordsInALine = 24;

// The routes lie beside the assets folder, under its parent. Numbers are padded to two digits, so
// 7 gives 07.txt.
std::filesystem::path FileOf(int number) {
    const auto sources = canonical(Host::Options::FindAssets()).parent_path();
    return sources / fmt::format("tests/game/levels/routes/{:02}.txt", number);
}

std::string KeysOf(Beat beat) {
    const std::string keys = fmt::format("{}{}{}{}", beat.direction < 0 ? "L" : "", beat.direction > 0 ? "R" : "",
                                         beat.jumps ? "J" : "", beat.fires ? "F" : "");
    return keys.empty() ? "-" : keys;
}

} // namespace

// Sets all four keys, the released ones too, so nothing stays down from the beat before. The keys
// then stay as they are until the next call.
void Beat::SetKeys() const {
    Host::Pilot::SetKey(Host::Key::LeftArrow, direction < 0);
    Host::Pilot::SetKey(Host::Key::RightArrow, direction > 0);
    Host::Pilot::SetKey(Host::Key::UpArrow, jumps);
    Host::Pilot::SetKey(Host::Key::Space, fires);
}

void Beat::Play(Host::Pilot& pilot) const {
    SetKeys();
    pilot.RunFrames(Frames);
}

Route LoadRoute(int number) {
    Route route;
    std::istringstream words(Host::ReadFile(FileOf(number)));
    for (std::string word; words >> word;) {
        const auto has = [&](char key) { return word.find(key) != std::string::npos; };
        const Beat beat{.direction = has('R') - has('L'), .jumps = has('J'), .fires = has('F')};
        // In "RJ12" the last character that is no digit is at 1, so the count starts at 2. For
        // "12" nothing is found, and npos + 1 wraps round to 0.
        const std::size_t digits = word.find_last_not_of("0123456789") + 1;
        // Spelling the beat again catches unknown letters, a wrong order such as "JR2", and "LR2",
        // whose directions cancel out to "-".
        if (digits == word.size() || word.substr(0, digits) != KeysOf(beat)) {
            throw Host::FileError(FileOf(number).string(), fmt::format("\"{}\" is not keys and a count", word));
        }
        route.insert(route.end(), std::stoul(word.substr(digits)), beat);
    }
    return route;
}

void SaveRoute(int number, const Route& route) {
    std::string text;
    int words = 0;
    for (auto first = route.begin(); first != route.end();) {
        const auto last = std::find_if(first, route.end(), [&](Beat beat) { return beat != *first; });
        // The word is counted first, whichever side decides. Three beats of R and two of RJ give
        // "R3 RJ2" and a line end; an empty route gives an empty file.
        const bool endsLine = ++words % WordsInALine == 0 || last == route.end();
        text += fmt::format("{}{}{}", KeysOf(*first), last - first, endsLine ? '\n' : ' ');
        first = last;
    }
    Host::ReplaceFile(FileOf(number), text);
}

bool IsWon(const LevelRig& rig) {
    using enum App::LevelView::State;
    return rig.View().GetState() == Completing || rig.View().GetState() == Completed;
}

bool IsProven(const LevelRig& rig) {
    App::LevelView& view = rig.View();
    // With a limit of 60 seconds, the route has to win within 45.
    return IsWon(rig) && view.ElapsedTime() <= RouteTimeShare * view.GetLevelConfig().duration &&
           (view.EnemyManager().BossSkin() || rig.Count(App::BoosterType::Star) == StarsInALevel);
}

bool IsHurt(const LevelRig& rig) {
    // A missing hero counts as hurt, and is tested first because Hero() may be null.
    return !rig.Hero() || rig.Hero()->IsStunning();
}

} // namespace Testing
