#pragma once

#include <cstdint>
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
/// A damaged file is set aside and the last good copy takes its place, as it does when the save is missing; a
/// file that holds more than the game's own tables, or refuses the game's writes for what it holds, is set aside
/// too, and written anew from memory, as is one that this user cannot write in a folder that it can. A damaged
/// good copy is set aside as well, and one that lags behind a sound save is brought up to it. While the disk
/// refuses writes, play goes on from memory and the writes are retried. A save or data folder that is
/// removed or replaced while the game runs is written again from memory, in the folder that now has the name,
/// which is then the one locked. The folder's path is held as well for as long as the game runs, stopped or not,
/// and each commit first makes sure that no other copy of the game has written the save since this one read it.
class KeyValueStore {
public:
    /// Raises when another copy of the game is using the folder or its path.
    explicit KeyValueStore(const std::filesystem::path& folder);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// What was found damaged in this run and set aside.
    struct Damage {
        bool isFound = false;
        /// A sound copy took the place of everything that was set aside.
        bool isAllMadeGood = true;
    };

    /// Reading every entry lets a good copy that the save has moved ahead of be brought up to it.
    std::optional<std::string> Get(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    /// Takes an entry that cannot be read out of play, and puts `replacement` in its place if there is one. Its
    /// text is kept in the table set_aside of save.db, with the reason and the time, and is never removed.
    void SetAside(const std::string& key, std::string reason, std::optional<std::string> replacement = {});
    /// The entry as the last good copy holds it, if that much of the copy can be read.
    std::optional<std::string> GetKept(const std::string& key);
    /// Keeps the last good copy's text of an entry in the table set_aside too, when it cannot be read either.
    void SetAsideKept(const std::string& key, std::string reason);

    /// Stores everything set since the last commit, or none of it. Called once a frame.
    void Commit();
    /// Whether the last commit was refused.
    bool IsFailing() const { return _isFailing; }
    /// Whether another copy of the game has written the save since this one read it, so that this one writes
    /// nothing more.
    bool IsOvertaken() const { return _isOvertaken; }
    const Damage& FoundDamage() const { return _damage; }
    /// save.db in the data folder.
    const std::filesystem::path& File() const { return _file; }

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    /// Tells one file from another by its device and inode.
    struct FileId {
        std::uint64_t device;
        std::uint64_t inode;
        bool operator==(const FileId&) const = default;
    };

    static std::optional<FileId> IdOf(const std::filesystem::path& file);
    static std::optional<FileId> IdOf(int descriptor);

    void Load();
    Database ReadEntries(const std::filesystem::path& file);
    void ReadEntries(const Database& database);
    /// Reads what can be read of the last good copy, and sets it aside if it is damaged.
    void ReadKept();
    /// Sets the save aside if it holds what the game's own save does not, and writes it anew at the next commit.
    void SetAsideUnlessOwnShape();
    void RestoreGoodCopy() const;
    /// Finds the folder and the file again if they are no longer those that were opened, and locks the folder.
    void Follow();
    /// Writes everything anew at the next commit, into a file opened then.
    void Forget();
    void WriteOrSetAside();
    void Write();
    /// Opens the save to write it, keeping beside it one that cannot be written in a folder that can.
    void OpenToWrite();
    void KeepGoodCopy(sqlite3* database) const;
    /// Makes the good copy anew from the save while it lags behind the save.
    void BringUpGoodCopy();

    struct Aside {
        std::string key;
        std::string value;
        std::string reason;
    };

    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::filesystem::path _goodCopy;
    /// The folder's path, held in the system's abstract socket names, which nothing but this process's end lets go.
    int _pathLock = -1;
    /// The open folder, locked.
    int _lock = -1;
    /// The folder locked, and the save read or written; none when it is to be found again.
    std::optional<FileId> _folderId;
    std::optional<FileId> _fileId;
    Database _database;
    /// This copy of the game, written into the save with each commit.
    std::string _stamp;
    /// The stamp of the save as it was read, which may be written over too.
    std::string _stampRead;
    std::string _shapeFault;
    std::map<std::string, std::string> _entries;
    /// The entries loaded that the game has not read yet.
    mutable std::set<std::string> _unread;
    /// Keys set or taken out since the last commit.
    std::set<std::string> _unsaved;
    std::vector<Aside> _unsavedAsides;
    /// The last good copy's entries, once one is asked for.
    std::optional<std::map<std::string, std::string>> _kept;
    Damage _damage;
    int _commitsToSkip = 0;
    bool _isFailing = false;
    bool _isOvertaken = false;
    bool _isGoodCopyBehind = false;
};

} // namespace Host
