#pragma once

#include "runtime/core/FunctionRef.h"
#include "runtime/data/RecordJson.h"
#include "runtime/services/ServiceConfig.h"

#include <algorithm>
#include <concepts>
#include <cstdint>

namespace Vantrel {

/// Keeps records between runs, each whole under its key. `RecordJson` says what a record is.
class IDataManager : public ServiceAttribute<"Vantrel.IDataManager"> {
public:
    virtual Task<> Initialize() = 0;

    /// The default counts only while there is no entry. An entry that cannot be read is logged and set aside;
    /// the last good copy's entry takes its place if that can be read, and otherwise there is then no entry.
    template <class T>
    T Get(const std::string& key, T defaultValue) const {
        ReadEntry(key, [&defaultValue](const RecordJson::Json& json) { defaultValue = RecordJson::Read<T>(json); });
        return defaultValue;
    }

    template <class T>
    void Set(const std::string& key, const T& value) {
        WriteEntry(key, RecordJson::Write(value));
    }

    /// Calls `read` if there is an entry. What it raises sets the entry aside.
    virtual void ReadEntry(const std::string& key, FunctionRef<void(const RecordJson::Json&)> read) const = 0;
    virtual void WriteEntry(const std::string& key, const RecordJson::Json& json) = 0;
};

/// Stores compact JSON text in the host's key-value store.
class JsonDataManager final : public IDataManager {
public:
    Task<> Initialize() override { return Host::CompletedTask(); }
    void ReadEntry(const std::string& key, FunctionRef<void(const RecordJson::Json&)> read) const override;
    void WriteEntry(const std::string& key, const RecordJson::Json& json) override;
};

/// Puts a prefix before every key.
class PrefixDataManager final : public IDataManager {
public:
    PrefixDataManager(std::shared_ptr<IDataManager> dataManager, std::string prefix);

    Task<> Initialize() override { return _dataManager->Initialize(); }
    void ReadEntry(const std::string& key, FunctionRef<void(const RecordJson::Json&)> read) const override;
    void WriteEntry(const std::string& key, const RecordJson::Json& json) override;

private:
    std::shared_ptr<IDataManager> _dataManager;
    std::string _prefix;
};

/// Warns that a member of the record under `key` held a number that the game never writes.
void LogOutside(std::string_view key, std::string_view member, std::int64_t value, std::int64_t taken);

/// Brings a stored number that the game could not have written within what it writes, and logs it when it was not.
template <std::integral T>
T Within(std::string_view key, std::string_view member, T value, T lowest, T highest) {
    const T taken = std::clamp(value, lowest, highest);
    if (taken != value) {
        LogOutside(key, member, value, taken);
    }
    return taken;
}

using ScriptableDataManagerConfig = ScriptableServiceConfig<IDataManager>;

struct ScriptableJsonDataManagerConfig final : ScriptableDataManagerConfig {
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;
};

} // namespace Vantrel
