#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct sqlite3;

namespace Host {

/// The player's save: strings by key, in save.db in the data folder.
///
/// A damaged file is set aside and the last good copy takes its place. While the disk refuses writes, play
/// goes on from memory and the writes are retried.
class KeyValueStore {
public:
    /// Raises when another copy of the game is using the folder.
    explicit KeyValueStore(const std::filesystem::path& folder);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::optional<std::string> Get(const std::string& key) const;
    void Set(const std::string& key, std::string value);

    /// Stores everything set since the last commit, or none of it. Called once a frame.
    void Commit();

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    void Load();
    void ReadEntries(const std::filesystem::path& file);
    void ReadEntries(const Database& database);
    void SetAside() const;
    void RestoreGoodCopy() const;
    void Write();
    void KeepGoodCopy() const;

    std::filesystem::path _file;
    std::filesystem::path _goodCopy;
    /// The open folder, locked.
    int _lock;
    Database _database;
    std::map<std::string, std::string> _entries;
    std::set<std::string> _unsaved;
    int _commitsToSkip = 0;
    bool _isFailing = false;
};

} // namespace Host
