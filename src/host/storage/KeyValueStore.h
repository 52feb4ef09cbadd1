#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct sqlite3;

namespace Host {

/// The player's save: strings by key, in save.db in the data folder.
///
/// A damaged file is set aside and the last good copy takes its place, as it does when the save is missing.
/// While the disk refuses writes, play goes on from memory and the writes are retried. A save that is
/// removed while the game runs is made again from memory.
class KeyValueStore {
public:
    /// Raises when another copy of the game is using the folder.
    explicit KeyValueStore(const std::filesystem::path& folder);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::optional<std::string> Get(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    /// Takes an entry that cannot be read out of play. Its text is kept in the table set_aside of save.db, with
    /// the reason and the time, and is never removed.
    void SetAside(const std::string& key, std::string reason);

    /// Stores everything set since the last commit, or none of it. Called once a frame.
    void Commit();
    /// Whether the last commit was refused.
    bool IsFailing() const { return _isFailing; }
    /// save.db in the data folder.
    const std::filesystem::path& File() const { return _file; }

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    void Load();
    Database ReadEntries(const std::filesystem::path& file);
    void ReadEntries(const Database& database);
    void RestoreGoodCopy() const;
    void Remake();
    void Write();
    void KeepGoodCopy(sqlite3* database) const;

    struct Aside {
        std::string key;
        std::string value;
        std::string reason;
    };

    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::filesystem::path _goodCopy;
    /// The open folder, locked.
    int _lock;
    Database _database;
    std::map<std::string, std::string> _entries;
    /// Keys set or taken out since the last commit.
    std::set<std::string> _unsaved;
    std::vector<Aside> _unsavedAsides;
    int _commitsToSkip = 0;
    bool _isFailing = false;
    /// The file is there, or has been read or written.
    bool _isOnDisk = false;
};

} // namespace Host
