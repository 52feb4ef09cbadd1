#pragma once

#include "game/common/Vocabulary.h"
#include "host/async/Combinators.h"
#include "runtime/data/DataManager.h"

namespace App {

/// A record that is read once at start-up and written back whole.
template <class Data>
class SavedRecord final : public Host::Object {
public:
    /// `fresh` is what a new player starts with.
    SavedRecord(std::shared_ptr<Vantrel::IDataManager> dataManager, std::string key, Data fresh = {})
        : _dataManager(std::move(dataManager)), _key(std::move(key)), _data(std::move(fresh)) {}

    Task<> Load() {
        return _load.Run([this] { return Read(); });
    }
    void Save() const { _dataManager->Set(_key, _data); }

    Data* operator->() { return &_data; }
    const Data* operator->() const { return &_data; }

private:
    Task<> Read() {
        co_await _dataManager->Initialize();
        _data = _dataManager->Get(_key, _data);
    }

    std::shared_ptr<Vantrel::IDataManager> _dataManager;
    std::string _key;
    Data _data;
    Host::SingleFlight<> _load;
};

} // namespace App
