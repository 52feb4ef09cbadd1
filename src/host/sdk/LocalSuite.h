#pragma once

#include "host/core/Errors.h"
#include "host/sdk/BackEndSuite.h"

#include <filesystem>
#include <memory>

namespace Host {

/// A back-end suite that keeps everything in one folder and opens no connection:
///
///     analytics.jsonl             one event a line
///     crashes.log                 each uncaught error, with the lines that led to it
///     remote-config.json          stands for the server: an object of values, written by hand
///     remote-config.fetched.json  what the last fetch found there
class LocalSuite final : public BackEndSuite {
public:
    explicit LocalSuite(const std::filesystem::path& folder);

    Task<bool> CheckDependencies() override {
        if (!_checkError.empty()) {
            throw Error(_checkError);
        }
        return CompletedTask(_isAvailable);
    }
    AnalyticsSdk& Analytics() override { return *_analytics; }
    CrashSdk& Crashes() override { return *_crashes; }
    RemoteConfigSdk& RemoteConfig() override { return *_remoteConfig; }

    /// What the check of the dependencies answers.
    void SetAvailable(bool isAvailable) { _isAvailable = isAvailable; }
    /// Makes the check raise an error with this message instead, as a phone's may when its services are broken.
    void SetCheckError(std::string message) { _checkError = std::move(message); }

private:
    std::unique_ptr<AnalyticsSdk> _analytics;
    std::unique_ptr<CrashSdk> _crashes;
    std::unique_ptr<RemoteConfigSdk> _remoteConfig;
    bool _isAvailable = true;
    std::string _checkError;
};

} // namespace Host
