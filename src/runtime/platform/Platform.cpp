/*
 * Answers questions about the device and the app through free functions. The version code,
 * advertising id, tracking request and vibration go through one shared `IPlatformImpl`, while the
 * version name and the mail draft go straight to the host device.
 */
#include "runtime/platform/Platform.h"

#include "host/device/Device.h"
#include "runtime/platform/Vibration.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

IPlatformImpl& Impl() {
    return Shared<PlatformAndroid>();
}

// Works byte by byte, so a space becomes %20 and a UTF-8 é becomes %C3%A9.
std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        const bool isPlain = Unreserved.find(byte) != std::string_view::npos;
        // The cast keeps bytes above 127 from being treated as negative where `char` is signed.
        encoded += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

} // namespace

std::string PlatformAndroid::GetVersionCode() const {
    return std::to_string(Shared<Host::AndroidRuntime>().PackageVersionCode());
}

std::optional<std::string> PlatformAndroid::GetAdvertisingId() const {
    try {
        return Shared<Host::AndroidRuntime>().AdvertisingId();
    } catch (const std::exception&) {
        // Callers see a failed lookup as a missing id, not as an exception.
        return std::nullopt;
    }
}

void PlatformAndroid::Vibrate(float duration, int amplitude) {
    // Seconds become whole milliseconds, cut off rather than rounded: 0.25 gives 250, and less
    // than 0.001 gives 0. A vibration already running is not cancelled first.
    Shared<Vibration>().Vibrate(static_cast<std::int64_t>(duration * 1000), amplitude, false);
}

std::string Platform::GetVersionName() {
    return Shared<Host::Device>().versionName;
}

std::string Platform::GetVersionCode() {
    return Impl().GetVersionCode();
}

std::optional<std::string> Platform::GetAdvertisingId() {
    return Impl().GetAdvertisingId();
}

Task<> Platform::RequestTrackingAuthorization() {
    return Impl().RequestTrackingAuthorization();
}

void Platform::Vibrate(float duration, int amplitude) {
    Impl().Vibrate(duration, amplitude);
}

void Platform::SendMail(std::string_view recipient, std::string_view subject, std::string_view body) {
    // Encoding keeps an & inside the subject or the body from starting a new field of the link.
    Shared<Host::Device>().openUrl(
        fmt::format("mailto:{}?subject={}&body={}", recipient, PercentEncoded(subject), PercentEncoded(body)));
}

} // namespace Vantrel
