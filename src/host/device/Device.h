#pragma once

#include <functional>
#include <string>

namespace Host {

enum class PlatformKind { Desktop, Android, Ios };
enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// The machine that the game runs on, and what the game asks of it.
struct Device {
    PlatformKind platform = PlatformKind::Desktop;
    Reachability reachability = Reachability::LocalNetwork;
    std::string versionName;
    /// Run by one of the game's developers.
    bool isDevelopment = false;
    int targetFrameRate = 60;
    /// While false, only the first finger counts.
    bool isMultiTouchEnabled = false;
    /// Hands an address to the browser or the mail program.
    std::function<void(const std::string& url)> openUrl = [](const std::string&) {};
};

} // namespace Host
