#pragma once

#include "host/async/Task.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace Host {

struct DownloadLimits {
    /// Of real time, for the whole request.
    std::chrono::milliseconds time = std::chrono::seconds(30);
    std::size_t bytes = 8 << 20;
};

/// The body of an HTTP or HTTPS GET, which moves on once a frame. Redirects are followed and certificates
/// checked. Anything but success fails with an `Error` that holds the request's error text.
Task<std::string> Download(std::string url, DownloadLimits limits = {});

} // namespace Host
