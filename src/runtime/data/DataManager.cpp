#include "runtime/data/DataManager.h"

#include "host/core/Log.h"
#include "host/storage/KeyValueStore.h"

#include <fmt/core.h>

namespace Vantrel {

using RecordJson::Json;

namespace {

/// Why the text cannot be read, or nothing once `read` has taken it.
std::optional<std::string> Refusal(const std::string& text, FunctionRef<void(const Json&)> read) {
    try {
        read(RecordJson::Parse(text));
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace

void JsonDataManager::ReadEntry(const std::string& key, FunctionRef<void(const Json&)> read) const {
    auto& store = Shared<Host::KeyValueStore>();
    const std::string text = store.Get(key).value_or("");
    if (text.empty()) {
        return;
    }
    const std::optional<std::string> refusal = Refusal(text, read);
    if (!refusal) {
        return;
    }
    // One record that a player's editor or a bad disk has spoilt must not cost the others, nor the game, nor
    // what the last good copy still holds of it.
    const std::optional<std::string> kept = store.GetKept(key);
    const bool isOther = kept && *kept != text && !kept->empty();
    const std::optional<std::string> keptRefusal = isOther ? Refusal(*kept, read) : std::nullopt;
    const bool isKept = isOther && !keptRefusal;
    store.SetAside(key, *refusal, isKept ? kept : std::nullopt);
    if (keptRefusal) {
        // Either text may be the one that a player can mend.
        store.SetAsideKept(key, *keptRefusal);
    }
    Host::Log::Error(
        fmt::format("Cannot read the stored record \"{}\": {}. Its text is kept in the table set_aside "
                    "of {}, and {}.",
                    key, *refusal, store.File().string(),
                    isKept ? "the record is taken from the last good copy" : "the game goes on without it"));
}

void JsonDataManager::WriteEntry(const std::string& key, const Json& json) {
    Shared<Host::KeyValueStore>().Set(key, json.dump());
}

void LogOutside(std::string_view key, std::string_view member, std::int64_t value, std::int64_t taken) {
    Host::Log::Warning(
        fmt::format("The stored record \"{}\" holds {} for {}, which the game never writes; it is read as {}", key,
                    value, member, taken));
}

PrefixDataManager::PrefixDataManager(std::shared_ptr<IDataManager> dataManager, std::string prefix)
    : _dataManager(std::move(dataManager)), _prefix(std::move(prefix)) {}

void PrefixDataManager::ReadEntry(const std::string& key, FunctionRef<void(const Json&)> read) const {
    _dataManager->ReadEntry(_prefix + key, read);
}

void PrefixDataManager::WriteEntry(const std::string& key, const Json& json) {
    _dataManager->WriteEntry(_prefix + key, json);
}

std::unique_ptr<IServiceInitializer>
ScriptableJsonDataManagerConfig::CreateInitializer(const ServiceDependencies&) const {
    return std::make_unique<ServiceInitializer>(std::make_shared<JsonDataManager>());
}

} // namespace Vantrel
