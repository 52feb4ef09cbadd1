#include "game/ui/scenes/SplashScene.h"

#include "game/progress/Progress.h"
#include "game/ui/scenes/Navigation.h"
#include "host/async/Timers.h"
#include "host/device/Device.h"
#include "runtime/platform/Platform.h"

namespace App {

void SplashScene::OnCreate() {
    Host::Tween(*this).Then(Host::CountBetween(0, 1000, 500, [this](float count) {
        _loadingText.SetText("LOADING" + std::string(Host::RoundToInt(count) % 10, '.'));
    }));
    auto& device = Shared<Host::Device>();
    device.isMultiTouchEnabled = true;
    device.targetFrameRate = 60;
    StartUp().Detach();
}

Task<> SplashScene::StartUp() {
    // The set-up reads and first writes the save, which would hold back the splash's first picture. The
    // timers run once a frame, after the scene and before the picture: the second time is after it.
    co_await Host::NextFrame();
    co_await Host::NextFrame();
    co_await Vantrel::Platform::RequestTrackingAuthorization();
    co_await _startServices();
    Inject<Vantrel::IAudioManager>()->PlayMusic(Audio::Menu);
    co_await Host::RealDelay(0.5f);
    if (Inject<ILevelService>()->CurrentLevel() == 0) {
        co_await LoadLevelScene(0);
    } else {
        co_await LoadMenuScene();
    }
}

} // namespace App
