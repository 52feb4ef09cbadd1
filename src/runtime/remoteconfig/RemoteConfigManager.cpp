/*
 * Answers typed configuration lookups, either from defaults held in memory or from Firebase.
 * BaseRemoteConfigManager forwards each lookup to one of two bridges: the fallback until
 * StartBackEnd has set _isReady, the main one afterwards. The builders choose the bridges, and the
 * scriptable configs turn their entries into defaults for the builders.
 */
#include "runtime/remoteconfig/RemoteConfigManager.h"

#include "host/core/Log.h"
#include "host/core/Parse.h"
#include "runtime/services/TimeOut.h"
#include "runtime/suite/FirebaseInitializer.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

using Value = Host::RemoteConfigSdk::Value;

/// Takes a `Number`, widens a `Narrow` and parses a text.
template <class Number, class Narrow>
Number ToNumber(const Value& value, const std::string& key) {
    if (const auto* number = std::get_if<Number>(&value)) {
        return *number;
    }
    if (const auto* narrow = std::get_if<Narrow>(&value)) {
        return *narrow;
    }
    const auto* text = std::get_if<std::string>(&value);
    // Any other kind ends here, since nothing is narrowed or rounded: a stored double raises when
    // a long is asked for, and so does a bool.
    if (!text) {
        throw Host::InvalidCastError(key);
    }
    const auto parsed = Host::ParseNumber<Number>(*text);
    if (!parsed) {
        throw Host::Error(fmt::format("The value of {} is not such a number: {}", key, *text));
    }
    return *parsed;
}

} // namespace

int GetInt(const IRemoteConfigManager& manager, const std::string& key) {
    return static_cast<int>(manager.GetLong(key));
}

float GetFloat(const IRemoteConfigManager& manager, const std::string& key) {
    return static_cast<float>(manager.GetDouble(key));
}

const Value& LocalRemoteConfigBridge::At(const std::string& key) const {
    const auto found = _defaults.find(key);
    if (found == _defaults.end()) {
        throw Host::KeyNotFoundError("No default for " + key);
    }
    return found->second;
}

bool LocalRemoteConfigBridge::GetBool(const std::string& key) const {
    const Value& value = At(key);
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag;
    }
    const auto* text = std::get_if<std::string>(&value);
    // What is neither a flag nor text must be a whole number, and only 1 counts as true: 2 gives
    // false, and a stored float raises in GetLong.
    return text ? Host::SpellsTrue(*text) : GetLong(key) == 1;
}

std::int64_t LocalRemoteConfigBridge::GetLong(const std::string& key) const {
    return ToNumber<std::int64_t, int>(At(key), key);
}

double LocalRemoteConfigBridge::GetDouble(const std::string& key) const {
    return ToNumber<double, float>(At(key), key);
}

std::string LocalRemoteConfigBridge::GetString(const std::string& key) const {
    const Value& value = At(key);
    // Without this check a flag would be formatted as the word true or false.
    if (std::holds_alternative<bool>(value)) {
        throw Host::InvalidCastError(key);
    }
    return std::visit([](const auto& held) { return fmt::format("{0}", held); }, value);
}

Task<bool> FirebaseRemoteConfigBridge::Initialize() {
    if (!co_await FirebaseInitializer::Initialize()) {
        co_return false;
    }
    Host::RemoteConfigSdk& instance = Shared<Host::BackEndSuite>().RemoteConfig();
    // Values fetched earlier are activated before this run's fetch begins. The new fetch isn't
    // activated here; that is left to a later Initialize that finds HasFetched true.
    if (instance.HasFetched()) {
        co_await instance.Activate();
    }
    co_await instance.SetDefaults(_defaults);
    // Set only once activation and defaults are done, because Instance() raises while it is null.
    // If Fetch then raises, the manager still stays on its fallback, as it never receives the true
    // below.
    _instance = &instance;
    co_await instance.Fetch();
    co_return true;
}

const Host::RemoteConfigSdk& FirebaseRemoteConfigBridge::Instance() const {
    if (!_instance) {
        throw Host::ArgumentNullError();
    }
    return *_instance;
}

Task<> BaseRemoteConfigManager::Initialize(float timeOut) {
    // The work is passed as a function, so StartBackEnd doesn't begin until _initializer calls it.
    return _initializer.Run([this, timeOut] { return AddTimeOut(StartBackEnd(), timeOut); });
}

Task<> BaseRemoteConfigManager::StartBackEnd() {
    try {
        _isReady = co_await _bridge->Initialize();
    } catch (const std::exception& error) {
        // A failed start is logged and not passed on. _isReady keeps its false, so lookups go on
        // being answered by the fallback bridge.
        Host::Log::Error(error.what());
    }
}

std::shared_ptr<IRemoteConfigManager> FirebaseRemoteConfigManager::Builder::Build() const {
    // Each bridge gets its own copy of the same defaults, so a key has the same default before and
    // after the switch.
    return std::make_shared<BaseRemoteConfigManager>(std::make_shared<FirebaseRemoteConfigBridge>(defaults),
                                                     std::make_shared<LocalRemoteConfigBridge>(defaults));
}

std::shared_ptr<IRemoteConfigManager> LocalRemoteConfigManager::Builder::Build() const {
    // One bridge plays both parts, so lookups give the same answers whether or not Initialize has
    // run.
    const auto bridge = std::make_shared<LocalRemoteConfigBridge>(defaults);
    return std::make_shared<BaseRemoteConfigManager>(bridge, bridge);
}

RemoteConfigDefaults ScriptableLocalRemoteConfigManagerConfig::Defaults() const {
    RemoteConfigDefaults defaults;
    for (const auto& [key, value] : entries) {
        // try_emplace leaves the first value in place and reports false for a repeated key. Values
        // are stored as text, so an entry "12" is parsed only when GetLong or GetDouble asks for
        // it, and a malformed number raises at that lookup, not here.
        if (!defaults.try_emplace(key, value).second) {
            throw Host::ArgumentError("Two defaults for " + key, "entries");
        }
    }
    return defaults;
}

std::unique_ptr<IServiceInitializer>
ScriptableLocalRemoteConfigManagerConfig::CreateInitializer(const ServiceDependencies&) const {
    return Initializing(LocalRemoteConfigManager::Builder{Defaults()}.Build(), StartUpTimeOut);
}

std::unique_ptr<IServiceInitializer>
ScriptableFirebaseRemoteConfigManagerConfig::CreateInitializer(const ServiceDependencies&) const {
    return Initializing(FirebaseRemoteConfigManager::Builder{Defaults()}.Build(), StartUpTimeOut);
}

} // namespace Vantrel
