/*
 * Keeps the vibration switch in the data manager and lets vibrations through only while it is on.
 * The service config builds the manager, `Load` then reads the stored switch, and later changes
 * are written back at once.
 */
#include "runtime/platform/PlatformManager.h"

#include "host/ui/Graphic.h"
#include "runtime/data/DataManager.h"

namespace Vantrel {
namespace {

constexpr auto DataKey = "platform_data";

} // namespace

Task<> PlatformManager::Initialize() {
    return _initializer.Run([this] { return Load(); });
}

void PlatformManager::SetVibrationEnabled(bool isEnabled) {
    // Stores the new value and compares the old one, so setting the same value twice writes
    // nothing.
    if (std::exchange(_data.isVibrationEnabled, isEnabled) != isEnabled) {
        _dataManager->Set(DataKey, _data);
    }
}

void PlatformManager::Vibrate(float duration, int amplitude) {
    if (IsVibrationEnabled()) {
        Platform::Vibrate(duration, amplitude);
    }
}

Task<> PlatformManager::Load() {
    // The data manager has to be ready before it is read.
    co_await _dataManager->Initialize();
    _data = _dataManager->Get(DataKey, Data{.isVibrationEnabled = true});
}

std::vector<std::type_index> ScriptablePlatformManagerConfig::DependentServices() const {
    return {typeid(IDataManager)};
}

std::unique_ptr<IServiceInitializer>
ScriptablePlatformManagerConfig::CreateInitializer(const ServiceDependencies& services) const {
    // Index 0 is the place of `IDataManager` in `DependentServices`; the two must change together.
    return Initializing(std::make_shared<PlatformManager>(services.At<IDataManager>(0)));
}

void BuildInfoView::OnCreate() {
    GetNode().Get<Host::Label>().SetText("Version " + _platformManager->GetVersionName() + " Build " +
                                         _platformManager->GetVersionCode());
}

} // namespace Vantrel
