#pragma once

#include "runtime/core/Vocabulary.h"

#include <optional>

namespace Vantrel {

/// One kind of device.
class IPlatformImpl {
public:
    virtual ~IPlatformImpl() = default;

    virtual std::string GetVersionCode() const = 0;
    virtual Task<> RequestTrackingAuthorization() = 0;
    virtual std::optional<std::string> GetAdvertisingId() const = 0;
    virtual void Vibrate(float duration, int amplitude) = 0;
};

class PlatformAndroid final : public IPlatformImpl {
public:
    std::string GetVersionCode() const override;
    Task<> RequestTrackingAuthorization() override { return Host::CompletedTask(); }
    std::optional<std::string> GetAdvertisingId() const override;
    void Vibrate(float duration, int amplitude) override;
};

class PlatformEditor final : public IPlatformImpl {
public:
    std::string GetVersionCode() const override { return "-1"; }
    Task<> RequestTrackingAuthorization() override { return Host::CompletedTask(); }
    std::optional<std::string> GetAdvertisingId() const override { return std::nullopt; }
    void Vibrate(float, int) override {}
};

/// The device, for code that has no services at hand.
namespace Platform {

std::string GetVersionName();
std::string GetVersionCode();
std::optional<std::string> GetAdvertisingId();
Task<> RequestTrackingAuthorization();
/// The duration is in seconds.
void Vibrate(float duration, int amplitude);
/// Opens the mail program with a draft.
void SendMail(std::string_view recipient, std::string_view subject, std::string_view body);

} // namespace Platform
} // namespace Vantrel
