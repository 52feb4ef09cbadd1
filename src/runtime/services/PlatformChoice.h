#pragma once

#include "host/device/Device.h"
#include "runtime/core/Vocabulary.h"

#include <memory>

namespace Vantrel {

/// One configuration for each kind of device.
template <class Config>
struct PlatformChoice {
    /// This device's or, if it has none, the default, which may be null.
    std::shared_ptr<const Config> CurrentConfig() const {
        switch (Shared<Host::Device>().platform) {
        case Host::PlatformKind::Android: return androidConfig ? androidConfig : defaultConfig;
        case Host::PlatformKind::Ios: return iosConfig ? iosConfig : defaultConfig;
        default: return defaultConfig;
        }
    }

    std::shared_ptr<const Config> defaultConfig;
    std::shared_ptr<const Config> androidConfig;
    std::shared_ptr<const Config> iosConfig;
};

} // namespace Vantrel
