/*
 * Watches the save store on every frame and puts up a banner when it reports trouble. One notice
 * shows at a time, and each kind is told once, with damage going first. If both are found
 * together, the failing save is told after the first banner has gone.
 */
#include "game/ui/dialogs/SaveNotice.h"

#include "host/async/Timers.h"
#include "host/storage/KeyValueStore.h"

#include <fmt/format.h>

namespace App {

void SaveNotice::OnFrame(float) {
    if (_isShowing) {
        return;
    }
    const auto& store = Shared<Host::KeyValueStore>();
    const std::string folder = store.File().parent_path().string();
    if (const Host::KeyValueStore::Damage& damage = store.FoundDamage(); !_hasToldDamage && damage.isFound) {
        // Set before the banner goes up, so that later frames do not tell it again.
        _hasToldDamage = true;
        Show(fmt::format("Damage was found in your save in {}. It is kept there, set aside, and play goes on {}.",
                         folder, damage.isAllMadeGood ? "from a sound copy" : "without what could not be read"))
            .Detach();
    } else if (!_hasToldFailing && store.IsFailing()) {
        _hasToldFailing = true;
        Show(store.IsOvertaken()
                 ? fmt::format("Your progress is no longer saved in {}, since another copy of the game has saved "
                               "there since this one started. Play goes on.",
                               folder)
                 : fmt::format("Your progress cannot be saved in {}. Play goes on, and it is saved once the folder "
                               "can be written again.",
                               folder))
            .Detach();
    }
}

Task<> SaveNotice::Show(std::string text) {
    // Holds OnFrame back until the delay is over, so no second text replaces this one early.
    _isShowing = true;
    _text.SetText(std::move(text));
    _banner.SetActive(true);
    // Real time, since an ad stops the game's.
    co_await Host::RealDelay(ShownSeconds);
    _banner.SetActive(false);
    _isShowing = false;
}

} // namespace App
