#include "host/storage/KeyValueStore.h"

#include "host/core/Errors.h"
#include "host/core/Files.h"
#include "host/core/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace Host {
namespace {

namespace fs = std::filesystem;

/// About two seconds of frames.
constexpr int CommitsBetweenRetries = 120;

struct DatabaseError : Error {
    DatabaseError(int code, const std::string& message) : Error(message), code(code & 0xff) {}

    /// The file's content is at fault, and not the disk.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

void Check(sqlite3* database, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw DatabaseError(code, sqlite3_errmsg(database));
    }
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql, std::initializer_list<std::string_view> values = {})
        : _database(database) {
        sqlite3_stmt* statement = nullptr;
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
        _statement.reset(statement);
        int place = 0;
        for (const std::string_view value : values) {
            sqlite3_bind_text(statement, ++place, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }
    }

    /// True while there is a row.
    bool Step() {
        const int code = sqlite3_step(_statement.get());
        Check(_database, code);
        return code == SQLITE_ROW;
    }

    std::string Column(int index) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), index));
        return text ? std::string(text, sqlite3_column_bytes(_statement.get(), index)) : std::string();
    }

private:
    sqlite3* _database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, &sqlite3_finalize};
};

std::unique_ptr<sqlite3, int (*)(sqlite3*)> Open(const std::string& name, int flags) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(handle, &sqlite3_close);
    Check(handle, code);
    // The folder's lock already keeps others out, and without shared memory the file opens on a full disk too.
    Statement(handle, "PRAGMA locking_mode=EXCLUSIVE").Step();
    // A file that turns out to be damaged must be set aside exactly as it was found.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return database;
}

/// Opens a file so that SQLite neither locks it nor makes a journal beside it.
auto OpenUntouched(const fs::path& file) {
    std::string address = "file:";
    for (const char byte : file.string()) {
        address += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    // An immutable file's journal is ignored, and that of a game that was killed holds its latest progress.
    address += fs::exists(file.string() + "-wal") ? "?vfs=unix-none" : "?immutable=1";
    return Open(address, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

} // namespace

KeyValueStore::KeyValueStore(const fs::path& folder)
    : _file(folder / "save.db"),
      _goodCopy(folder / "save.good.db"),
      _lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      _database(nullptr, &sqlite3_close) {
    try {
        if (_lock < 0) {
            throw FileError(folder.string(), "cannot open the data folder");
        }
        if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
            throw Error(fmt::format("Another copy of the game is already using {}", folder.string()));
        }
        Load();
    } catch (...) {
        close(_lock);
        throw;
    }
}

KeyValueStore::~KeyValueStore() {
    _commitsToSkip = 0;
    Commit();
    if (_database && !_isFailing) {
        KeepGoodCopy();
        sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    _database.reset();
    close(_lock);
}

std::optional<std::string> KeyValueStore::Get(const std::string& key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
}

void KeyValueStore::Set(const std::string& key, std::string value) {
    _entries[key] = std::move(value);
    _unsaved.insert(key);
}

void KeyValueStore::Commit() {
    if (_unsaved.empty() || _commitsToSkip-- > 0) {
        return;
    }
    try {
        Write();
        _unsaved.clear();
        _commitsToSkip = 0;
        _isFailing = false;
    } catch (const DatabaseError& error) {
        // Closing rolls the transaction back.
        _database.reset();
        _commitsToSkip = CommitsBetweenRetries;
        if (!std::exchange(_isFailing, true)) {
            Log::Error(fmt::format("Cannot write the save {}: {}. Trying again later.", _file.string(), error.what()));
        }
    }
}

void KeyValueStore::Load() {
    if (!fs::exists(_file)) {
        return;
    }
    try {
        ReadEntries(_file);
        return;
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) {
            throw FileError(_file.string(), error.what());
        }
        Log::Error(fmt::format("The save {} is damaged ({}) and is set aside", _file.string(), error.what()));
    }
    SetAside();
    try {
        ReadEntries(_goodCopy);
        RestoreGoodCopy();
        Log::Warning("The last good copy of the save takes its place");
    } catch (const DatabaseError&) {
        _entries.clear();
        Log::Warning("There is no good copy of the save; starting afresh");
    }
}

void KeyValueStore::ReadEntries(const fs::path& file) {
    try {
        ReadEntries(Open(file, SQLITE_OPEN_READWRITE));
    } catch (const DatabaseError& error) {
        if (error.IsDamage()) {
            throw;
        }
        // The disk may be read-only.
        ReadEntries(OpenUntouched(file));
    }
}

void KeyValueStore::ReadEntries(const Database& database) {
    _entries.clear();
    if (Statement check(database.get(), "PRAGMA quick_check"); check.Step() && check.Column(0) != "ok") {
        throw DatabaseError(SQLITE_CORRUPT, "it fails its check");
    }
    // A game killed during its very first write leaves a file without the table, and has lost nothing.
    if (!Statement(database.get(), "SELECT 1 FROM sqlite_master").Step() && !fs::exists(_goodCopy)) {
        return;
    }
    for (Statement rows(database.get(), "SELECT key, value FROM entries"); rows.Step();) {
        _entries[rows.Column(0)] = rows.Column(1);
    }
}

void KeyValueStore::SetAside() const {
    std::string name;
    for (int number = 1; name.empty() || fs::exists(name); ++number) {
        name = fmt::format("{}.damaged-{}", _file.string(), number);
    }
    fs::rename(_file, name);
    if (const std::string journal = _file.string() + "-wal"; fs::exists(journal)) {
        fs::rename(journal, name + "-wal");
    }
}

void KeyValueStore::RestoreGoodCopy() const {
    // Moved and then copied back: a move needs no room, and a full disk may be what did the damage.
    fs::rename(_goodCopy, _file);
    try {
        ReplaceFile(_goodCopy, ReadFile(_file));
    } catch (const FileError& error) {
        Log::Warning(fmt::format("Cannot keep a copy of the save: {}", error.what()));
    }
}

void KeyValueStore::Write() {
    if (!_database) {
        _database = Open(_file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        Statement(_database.get(), "PRAGMA journal_mode=WAL").Step();
        Statement(_database.get(), "PRAGMA synchronous=NORMAL").Step();
    }
    sqlite3* database = _database.get();
    Statement(database, "BEGIN").Step();
    Statement(database, "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value TEXT)").Step();
    for (const std::string& key : _unsaved) {
        Statement(database, "INSERT OR REPLACE INTO entries VALUES(?, ?)", {key, _entries.at(key)}).Step();
    }
    Statement(database, "COMMIT").Step();
}

void KeyValueStore::KeepGoodCopy() const {
    const std::string draft = _goodCopy.string() + ".new";
    try {
        fs::remove(draft);
        Statement(_database.get(), "VACUUM INTO ?", {draft}).Step();
        fs::rename(draft, _goodCopy);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Cannot keep a copy of the save: {}", error.what()));
    }
}

} // namespace Host
