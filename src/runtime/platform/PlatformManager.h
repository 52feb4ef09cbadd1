/*
 * Offers the platform functions as an injectable service and adds a stored on/off switch for
 * vibration. The version and advertising queries are forwarded directly and do not depend on
 * `Initialize`. The switch does: it is read from the data manager during initialisation and held
 * in memory from then on.
 */
#pragma once

#include "host/async/Combinators.h"
#include "runtime/platform/Platform.h"
#include "runtime/services/Inject.h"
#include "runtime/services/ServiceConfig.h"

namespace Vantrel {

class IDataManager;

/// The device's answers, and a stored switch for its vibration.
class IPlatformManager : public ServiceAttribute<"Vantrel.IPlatformManager"> {
public:
    virtual Task<> Initialize() = 0;
    // Reflects the stored choice only once `Initialize` has completed.
    virtual bool IsVibrationEnabled() const = 0;
    virtual void SetVibrationEnabled(bool isEnabled) = 0;
    virtual std::string GetVersionName() const = 0;
    virtual std::string GetVersionCode() const = 0;
    virtual std::optional<std::string> GetAdvertisingId() const = 0;
    // Dropped without an error while the switch is off.
    virtual void Vibrate(float duration, int amplitude) = 0;
};

class PlatformManager final : public IPlatformManager {
public:
    explicit PlatformManager(std::shared_ptr<IDataManager> dataManager) : _dataManager(std::move(dataManager)) {}

    Task<> Initialize() override;
    bool IsVibrationEnabled() const override { return _data.isVibrationEnabled; }
    void SetVibrationEnabled(bool isEnabled) override;
    std::string GetVersionName() const override { return Platform::GetVersionName(); }
    std::string GetVersionCode() const override { return Platform::GetVersionCode(); }
    std::optional<std::string> GetAdvertisingId() const override { return Platform::GetAdvertisingId(); }
    void Vibrate(float duration, int amplitude) override;

private:
    struct Data {
        // The name given here is separate from the C++ member's, so renaming the member leaves it
        // unchanged.
        void Describe(auto member) { member("vibration_enabled", isVibrationEnabled); }

        // Off until `Load` has run; `Load` itself passes a value that is on as its default.
        bool isVibrationEnabled = false;
    };

    Task<> Load();

    // Shared ownership keeps the data manager alive as long as this service.
    std::shared_ptr<IDataManager> _dataManager;
    // Runs `Load` on behalf of `Initialize`.
    Host::SingleFlight<> _initializer;
    Data _data;
};

struct ScriptablePlatformManagerConfig final : ScriptableServiceConfig<IPlatformManager> {
    std::vector<std::type_index> DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;
};

/// Writes the version and the build into the label on its node.
class BuildInfoView final : public Component {
    // Reads the injected manager once, so the label does not follow later changes.
    void OnCreate() override;

    Inject<IPlatformManager> _platformManager;
};

} // namespace Vantrel
