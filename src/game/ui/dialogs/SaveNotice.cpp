#include "game/ui/dialogs/SaveNotice.h"

#include "host/async/Timers.h"
#include "host/storage/KeyValueStore.h"

#include <fmt/format.h>

namespace App {

void SaveNotice::OnFrame(float) {
    if (!_hasShown && Shared<Host::KeyValueStore>().IsFailing()) {
        _hasShown = true;
        Show().Detach();
    }
}

Task<> SaveNotice::Show() {
    _text.SetText(fmt::format("Your progress cannot be saved in {}. Play goes on, and it is saved once the folder "
                              "can be written again.",
                              Shared<Host::KeyValueStore>().File().parent_path().string()));
    _banner.SetActive(true);
    // Real time, since an ad stops the game's.
    co_await Host::RealDelay(ShownSeconds);
    _banner.SetActive(false);
}

} // namespace App
