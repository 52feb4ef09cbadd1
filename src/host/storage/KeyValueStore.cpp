/*
 * Holds string entries in memory and saves the changed ones to an SQLite file, with a last good
 * copy beside it to fall back on. The constructor locks the folder before it reads anything, and
 * the destructor releases the locks only after the last write. In between, Get and Set touch
 * memory alone, and Commit first checks that folder and file are still the ones it knows, then
 * writes all changes in one transaction. An SQLite failure carries its result code, which decides
 * the course: a damaged file is moved aside, while other failures are raised at loading and
 * retried at writing.
 */
#include "host/storage/KeyValueStore.h"

#include "host/core/Errors.h"
#include "host/core/Files.h"
#include "host/core/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <random>
#include <utility>

namespace Host {
namespace {

namespace fs = std::filesystem;

/// About two seconds of frames.
constexpr int CommitsBetweenRetries = 120;

struct DatabaseError : Error {
    // Keeps the primary result code, which is the low byte of an extended one: 267
    // (SQLITE_CORRUPT_VTAB) becomes 11 (SQLITE_CORRUPT), so IsDamage need not know the extended
    // codes.
    DatabaseError(int code, const std::string& message) : Error(message), code(code & 0xff) {}

    /// The file's content is at fault, and not the disk: a check that fails, or a table of another shape than
    /// the game's, or with rules of its own, that refuses what the game writes.
    bool IsDamage() const {
        // A missing table or column comes as SQLITE_ERROR. Codes left out here, such as those for
        // a full, busy or read-only disk, must stay out, since callers move a file aside when this
        // is true.
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_CONSTRAINT ||
               code == SQLITE_MISMATCH;
    }

    int code;
};

/// Another copy of the game has written the save since this one read it.
struct OvertakenError : Error {
    // Not a DatabaseError, so WriteOrSetAside lets it pass and leaves the other copy's file where
    // it is; Commit catches it by its own type.
    OvertakenError() : Error("another copy of the game has written it") {}
};

// ShapeFault compares this text, character for character, with what SQLite has stored. Even a
// changed space would make the saves that players already have count as foreign and be set aside.
constexpr std::string_view EntriesTable = "entries(key TEXT PRIMARY KEY, value TEXT)";
constexpr std::string_view SetAsideTable =
    "set_aside(key TEXT, value TEXT, reason TEXT, time TEXT DEFAULT CURRENT_TIMESTAMP)";
/// The copy of the game that wrote the save last.
constexpr std::string_view StampTable = "stamp(copy TEXT)";
/// The tables of the game's own save, by name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> OwnTables{
    {{"entries", EntriesTable}, {"set_aside", SetAsideTable}, {"stamp", StampTable}}};

// SQLite keeps the message of the latest call on the connection only, so this must run straight
// after the call that gave the code.
void Check(sqlite3* database, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw DatabaseError(code, sqlite3_errmsg(database));
    }
}

class Statement {
public:
    // Binds the values to the question marks in order, counting from 1. SQLITE_TRANSIENT makes
    // SQLite copy each text, so the views need not outlive this constructor.
    Statement(sqlite3* database, const char* sql, std::initializer_list<std::string_view> values = {})
        : _database(database) {
        sqlite3_stmt* statement = nullptr;
        // A failed prepare leaves the pointer null, so nothing is lost when this throws before the
        // statement has an owner.
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
        _statement.reset(statement);
        int place = 0;
        for (const std::string_view value : values) {
            sqlite3_bind_text(statement, ++place, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }
    }

    /// True while there is a row.
    bool Step() {
        // The first step is what runs the statement, so one that gives no rows still needs a
        // single call. Used on a temporary, the statement is finalized at the end of that line and
        // is out of the way of what follows.
        const int code = sqlite3_step(_statement.get());
        Check(_database, code);
        return code == SQLITE_ROW;
    }

    // A NULL column reads as an empty string. The length is asked for after the text, since
    // fetching the text may convert the value, and it keeps zero bytes inside the value.
    std::string Column(int index) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), index));
        return text ? std::string(text, sqlite3_column_bytes(_statement.get(), index)) : std::string();
    }

private:
    sqlite3* _database;
    // Statements must be gone before their connection closes: sqlite3_close refuses while one is
    // left.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, &sqlite3_finalize};
};

// SQLite itself fixes this name, so "save.db" has "save.db-wal". A file that is renamed needs its
// journal renamed to match.
fs::path JournalOf(const fs::path& file) {
    return file.string() + "-wal";
}

/// Where a good copy is made before it takes the name.
fs::path DraftOf(const fs::path& file) {
    return file.string() + ".new";
}

/// Refuses a file that is not a regular one, which SQLite may wait on for ever. `then` tells what follows
/// once it is out of the way.
void RefuseUnlessFile(const fs::path& file, std::string_view what, std::string_view then) {
    // A missing file passes both tests, and a symbolic link is judged by what it points to.
    std::error_code ignored;
    const fs::file_status status = fs::status(file, ignored);
    if (fs::is_directory(status)) {
        throw FileError(file.string(), fmt::format("this is a folder, where {} should be a file. Move it out of the "
                                                   "way{}.",
                                                   what, then));
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        throw FileError(file.string(), fmt::format("this is not a regular file, where {} should be one. Move it out "
                                                   "of the way{}.",
                                                   what, then));
    }
}

/// The file as SQLite's address, so that no name is read as an address of its own ("file:...").
std::string AddressOf(const fs::path& file) {
    // Each byte is escaped, even letters and slashes: "/a?" becomes "file:%2F%61%3F". A question
    // mark in a name thus cannot be taken for the start of the query that OpenUntouched appends.
    // The cast keeps bytes above 127 from being formatted as negative numbers.
    std::string address = "file:";
    for (const char byte : file.string()) {
        address += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return address;
}

// SQLite usually hands back a connection even when opening fails. It gets its owner before the
// check, so that the message can be read from it and it is still closed when the check throws.
std::unique_ptr<sqlite3, int (*)(sqlite3*)> Open(const std::string& address, int flags) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(address.c_str(), &handle, flags | SQLITE_OPEN_URI, nullptr);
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
    // An immutable file's journal is ignored, and that of a game that was killed holds its latest progress.
    const char* const query = fs::exists(JournalOf(file)) ? "?vfs=unix-none" : "?immutable=1";
    return Open(AddressOf(file) + query, SQLITE_OPEN_READONLY);
}

/// Moves a file and its journal to the first free NAME.KIND-N. The journal goes first, since a journal
/// left without its file would be played into the next file of that name.
fs::path MoveAside(const fs::path& file, std::string_view kind = "damaged") {
    // Both the name and its journal's name must be free, since a rename would silently replace
    // what is there. With "save.db.damaged-1" and "save.db.damaged-2-wal" taken, the result is
    // "save.db.damaged-3".
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(JournalOf(aside)); ++number) {
        aside = fmt::format("{}.{}-{}", file.string(), kind, number);
    }
    // Either of the two may be missing; Load also calls this when just a journal is left. A rename
    // that fails leaves as a filesystem_error.
    if (fs::exists(JournalOf(file))) {
        fs::rename(JournalOf(file), JournalOf(aside));
    }
    if (fs::exists(file)) {
        fs::rename(file, aside);
    }
    return aside;
}

/// Why the file cannot be written, if the system refuses it to this process.
std::optional<int> WriteRefusal(const fs::path& file) {
    // Really opening the file also finds a read-only disk, which permission bits do not show.
    // Nothing is created or cut short, and O_NONBLOCK keeps a pipe from hanging the game. Closing
    // a descriptor drops the process's POSIX locks on that file, so call this only while no
    // connection to it is open, as OpenToWrite does.
    const int descriptor = open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor >= 0) {
        close(descriptor);
        return std::nullopt;
    }
    const int error = errno;
    // Other errors, such as too many open files, are no lasting refusal and give nothing here;
    // opening the database then reports what is wrong.
    return error == EACCES || error == EPERM || error == EROFS ? std::optional(error) : std::nullopt;
}

/// Holds the folder's path for this process, whatever is later done to the folder or to what holds it: a name
/// among the system's abstract sockets, which no file reaches and which only the process's end gives up, stopped
/// or not.
int HoldPath(const fs::path& folder) {
    std::error_code ignored;
    // Links and dots are resolved, so that two spellings of one folder give the same name. If that
    // fails, the result is empty and the path is used as it was given.
    const fs::path resolved = fs::weakly_canonical(folder, ignored);
    const std::string path = (resolved.empty() ? folder : resolved).string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string name = "brasswick data " + path;
    // The name starts after a zero byte, and a path too long for the rest is named by 128 bits of it.
    if (name.size() + 1 > sizeof(address.sun_path)) {
        // Linux gives sun_path 108 bytes. The prefix takes 15 and the leading zero 1, so a path of
        // up to 92 bytes is used as it is, and from 93 on it is replaced by two 64-bit hashes with
        // different seeds, printed as 32 hex digits.
        std::uint64_t first = 0xcbf29ce484222325;
        std::uint64_t second = 0x84222325cbf29ce4;
        for (const char byte : path) {
            first = (first ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
            second = (second ^ static_cast<unsigned char>(byte)) * 0x1000193;
        }
        name = fmt::format("brasswick data {:016x}{:016x}", first, second);
    }
    // The address was zeroed above, and the copy skips its first byte to leave the zero that marks
    // an abstract name.
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Binding alone is the lock: nothing listens or connects, and a second bind of the same name
    // fails with EADDRINUSE. The exact length is passed because all bytes within it, zeros too,
    // belong to an abstract name.
    if (socket >= 0 && bind(socket, reinterpret_cast<const sockaddr*>(&address),
                            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())) == 0) {
        return socket;
    }
    // Taken before close, which may overwrite errno.
    const int error = errno;
    if (socket >= 0) {
        close(socket);
    }
    throw Error(error == EADDRINUSE ? fmt::format("Another copy of the game is already using {}", folder.string())
                                    : fmt::format("Cannot hold the data folder {} for this copy of the game: {}",
                                                  folder.string(), std::strerror(error)));
}

// Four random numbers of eight hex digits each make 32 characters. Each store draws its own, so
// Write can tell its own stamp from another run's.
std::string NewStamp() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

/// What the file holds beyond the game's own tables, as a reason to set it aside, or nothing.
std::string ShapeFault(sqlite3* database) {
    // Only what is there is judged. A save that lacks set_aside or stamp passes, since Write makes
    // those tables when it needs them.
    for (Statement rows(database, "SELECT type, name, sql FROM sqlite_master"); rows.Step();) {
        const std::string type = rows.Column(0);
        const std::string name = rows.Column(1);
        const std::string sql = rows.Column(2);
        // SQLite makes this index itself for the text primary key of entries. Its sql is NULL,
        // which Column gives as empty.
        if (type == "index" && name == "sqlite_autoindex_entries_1" && sql.empty()) {
            continue;
        }
        const auto* own = std::ranges::find_if(OwnTables, [&name](const auto& table) { return table.first == name; });
        if (type != "table" || own == OwnTables.end()) {
            return fmt::format("it holds the {} {}", type, name);
        }
        // SQLite stores the statement without IF NOT EXISTS, so the text matches even though Write
        // creates its tables with those words.
        if (sql != fmt::format("CREATE TABLE {}", own->second)) {
            return fmt::format("its table {} is not made as the game makes it", name);
        }
    }
    return {};
}

std::string StampOf(sqlite3* database) {
    // Selecting from a missing table would raise SQLITE_ERROR, which counts as damage. A save
    // without a stamp must give an empty one instead.
    if (!Statement(database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'stamp'").Step()) {
        return {};
    }
    Statement stamp(database, "SELECT copy FROM stamp");
    return stamp.Step() ? stamp.Column(0) : std::string();
}

} // namespace

// The folder must exist already. Its path is made absolute so that a later change of the working
// directory does not move the save, and the class must declare _folder before the two paths that
// are built from it.
KeyValueStore::KeyValueStore(const fs::path& folder)
    : _folder(fs::absolute(folder)),
      _file(_folder / "save.db"),
      _goodCopy(_folder / "save.good.db"),
      _database(nullptr, &sqlite3_close),
      _stamp(NewStamp()) {
    try {
        // Two locks cover two cases: this one stays with the path, while the flock below stays
        // with the open folder, even if that is renamed. Both must be held before Load, which may
        // already move files.
        _pathLock = HoldPath(_folder);
        _lock = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_lock < 0) {
            throw FileError(_folder.string(), "cannot open the data folder");
        }
        if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
            throw Error(fmt::format("Another copy of the game is already using {}", _folder.string()));
        }
        // Asked of the descriptor and not of the path, so that it is the identity of the folder
        // that is locked.
        _folderId = IdOf(_lock);
        Load();
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the locks are given up
        // here.
        if (_lock >= 0) {
            close(_lock);
        }
        if (_pathLock >= 0) {
            close(_pathLock);
        }
        throw;
    }
}

KeyValueStore::~KeyValueStore() {
    // Otherwise a last Commit that falls in the pause after a failed write would skip the writing.
    _commitsToSkip = 0;
    Commit();
    // After a failure, or when another copy has overtaken this one, the good copy stays as it is.
    // Otherwise it is renewed even if some entries were not asked for, and checkpointing is
    // allowed again, so that closing folds the journal into the save.
    if (!_isFailing) {
        if (_database) {
            KeepGoodCopy(_database.get());
            sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        } else {
            BringUpGoodCopy();
        }
    }
    // The connection closes first, so that its last writes to the file happen under both locks.
    _database.reset();
    close(_lock);
    close(_pathLock);
}

std::optional<std::string> KeyValueStore::Get(const std::string& key) const {
    // Asking for a value counts as reading it. Commit renews the good copy only once no entry is
    // left unread, which gives the caller the chance to refuse a value through SetAside first.
    _unread.erase(key);
    const auto found = _entries.find(key);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
}

// Changes memory only. Several calls for one key before a Commit lead to one write, of the last
// value.
void KeyValueStore::Set(const std::string& key, std::string value) {
    _entries[key] = std::move(value);
    _unsaved.insert(key);
    _unread.erase(key);
}

// The old value is queued for the set_aside table with its reason. With a replacement the entry
// lives on; without one it is erased and the damage no longer counts as made good. A key that is
// not there changes nothing but its unread mark.
void KeyValueStore::SetAside(const std::string& key, std::string reason, std::optional<std::string> replacement) {
    _unread.erase(key);
    if (const auto found = _entries.find(key); found != _entries.end()) {
        _unsavedAsides.push_back({key, std::move(found->second), std::move(reason)});
        _damage.isFound = true;
        if (replacement) {
            found->second = std::move(*replacement);
        } else {
            _entries.erase(found);
            _damage.isAllMadeGood = false;
        }
        // Needed in both cases: Write looks the key up again, and stores the replacement or
        // deletes the row.
        _unsaved.insert(key);
    }
}

// The good copy is read at most once. Later calls answer from that reading, even after the file
// has been renewed.
std::optional<std::string> KeyValueStore::GetKept(const std::string& key) {
    if (!_kept) {
        ReadKept();
    }
    const auto found = _kept->find(key);
    return found == _kept->end() ? std::nullopt : std::optional(found->second);
}

void KeyValueStore::SetAsideKept(const std::string& key, std::string reason) {
    if (!_kept) {
        ReadKept();
    }
    if (const auto found = _kept->find(key); found != _kept->end()) {
        // The value goes into the save's own set_aside table and leaves the map, so GetKept no
        // longer offers it. The good copy's file is not touched here.
        _unsavedAsides.push_back({key, std::move(found->second), "as the last good copy holds it: " + reason});
        _kept->erase(found);
        _damage.isFound = true;
    }
}

void KeyValueStore::ReadKept() {
    // Filled before anything can fail, so that a missing or unreadable copy counts as read and
    // empty and is not tried again.
    _kept.emplace();
    std::error_code ignored;
    if (!fs::is_regular_file(_goodCopy, ignored)) {
        return;
    }
    std::string fault;
    try {
        const Database database = OpenUntouched(_goodCopy);
        try {
            // The check gives a single row "ok" for a sound file, and otherwise rows that describe
            // the faults.
            if (Statement check(database.get(), "PRAGMA quick_check"); check.Step() && check.Column(0) != "ok") {
                fault = "it fails its check";
            }
        } catch (const DatabaseError& error) {
            // Damage found by the check is only noted, so that the rows below are still tried.
            // Other errors go on to the outer handler.
            if (!error.IsDamage()) {
                throw;
            }
            fault = error.what();
        }
        // What can still be read of a damaged copy counts, up to where the damage stops the reading.
        for (Statement rows(database.get(), "SELECT key, value FROM entries"); rows.Step();) {
            (*_kept)[rows.Column(0)] = rows.Column(1);
        }
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) {
            // Rows read before a failing disk stopped the reading are dropped, since a part would
            // pass for the whole copy. The file stays in place, as its content may be sound.
            _kept->clear();
            Log::Warning(fmt::format("The last good copy of the save, {}, cannot be read: {}", _goodCopy.string(),
                                     error.what()));
            return;
        }
        if (fault.empty()) {
            fault = error.what();
        }
    }
    if (fault.empty()) {
        return;
    }
    _damage.isFound = true;
    try {
        // The connection closed with the block above. With the name free, Load can make a new good
        // copy from a sound save.
        const fs::path aside = MoveAside(_goodCopy);
        Log::Error(fmt::format("The last good copy of the save, {}, is damaged ({}) and is set aside as {}",
                               _goodCopy.string(), fault, aside.string()));
    } catch (const fs::filesystem_error& error) {
        Log::Error(fmt::format("The last good copy of the save, {}, is damaged ({}) and cannot be set aside: {}",
                               _goodCopy.string(), fault, error.code().message()));
    }
}

// Unsaved changes are cleared only after the write has succeeded, so a failed one is tried again
// with everything that has gathered since.
void KeyValueStore::Commit() {
    if (_isOvertaken) {
        return;
    }
    try {
        // Comes before the test for changes, since a lost folder or file marks all entries as
        // unsaved and may end the pause.
        Follow();
        // The counter falls only while there is something to write. Set to 120 by a failure, it
        // lets the next 120 commits return here, and the 121st finds 0 and writes.
        if ((_unsaved.empty() && _unsavedAsides.empty()) || _commitsToSkip-- > 0) {
            if (!_isFailing && _unread.empty()) {
                BringUpGoodCopy();
            }
            return;
        }
        WriteOrSetAside();
        _unsaved.clear();
        _unsavedAsides.clear();
        _commitsToSkip = 0;
        _isFailing = false;
        if (_unread.empty()) {
            BringUpGoodCopy();
        }
    } catch (const OvertakenError&) {
        // Closing drops the open transaction. Setting _isFailing as well keeps the destructor from
        // renewing the good copy.
        _database.reset();
        _isOvertaken = true;
        _isFailing = true;
        Log::Error(fmt::format("The save {} has been written by another copy of the game since this one read it. "
                               "Nothing more is saved in this run, so that what the other saved is kept.",
                               _file.string()));
    } catch (const DatabaseError& error) {
        // Closing rolls the transaction back.
        _database.reset();
        _commitsToSkip = CommitsBetweenRetries;
        // Logs the first of a run of failures only; a successful write clears the flag.
        if (!std::exchange(_isFailing, true)) {
            Log::Error(fmt::format("Cannot write the save {}: {}. Trying again later.", _file.string(), error.what()));
        }
    }
}

// Tries the save, then the good copy, then a fresh start. Damage leads on to the next of these,
// but any other error is raised, since a file that merely cannot be opened may be whole and must
// not be replaced.
void KeyValueStore::Load() {
    RefuseUnlessFile(_file, "the save",
                     fs::exists(_goodCopy) ? ", and the game starts from the last good copy of the save"
                                           : ", and the game starts a new save, as there is no good copy of it");
    RefuseUnlessFile(JournalOf(_file), "the save's journal", "");
    RefuseUnlessFile(_goodCopy, "the last good copy of the save", "");
    // What a kill left while a good copy was made.
    std::error_code ignored;
    fs::remove(DraftOf(_goodCopy), ignored);
    if (fs::exists(_file)) {
        try {
            {
                // The inner block closes the connection before SetAsideUnlessOwnShape may move the
                // file.
                const Database database = ReadEntries(_file);
                _fileId = IdOf(_file);
                ReadKept();
                // An empty save, or one of foreign shape, must not take the place of a good copy
                // that may hold more.
                if (_shapeFault.empty() && !_entries.empty()) {
                    // A kill while the good copy took the save's place leaves the save alone.
                    if (!fs::exists(_goodCopy)) {
                        KeepGoodCopy(database.get());
                    } else {
                        // Only noted here; the copying waits for a Commit that finds all entries
                        // read.
                        _isGoodCopyBehind = *_kept != _entries;
                    }
                }
            }
            SetAsideUnlessOwnShape();
            return;
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) {
                throw FileError(_file.string(),
                                fmt::format("{}. Make sure that the game may read and write it.", error.what()));
            }
            const fs::path aside = MoveAside(_file);
            _damage.isFound = true;
            Log::Error(fmt::format("The save {} is damaged ({}) and is set aside as {}", _file.string(), error.what(),
                                   aside.string()));
        }
        if (!fs::exists(_goodCopy)) {
            _damage.isAllMadeGood = false;
            Log::Warning("There is no good copy of the save; starting afresh");
        }
    } else if (fs::exists(_goodCopy)) {
        Log::Warning(fmt::format("The save {} is missing", _file.string()));
    }
    // What a save that is not there left behind belongs to no other.
    if (fs::exists(JournalOf(_file))) {
        MoveAside(_file);
    }
    if (!fs::exists(_goodCopy)) {
        return;
    }
    try {
        // The returned connection is dropped at once, so the file is closed before RestoreGoodCopy
        // renames it.
        ReadEntries(_goodCopy);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) {
            throw FileError(_goodCopy.string(),
                            fmt::format("{}. Make sure that the game may read and write it.", error.what()));
        }
        // Drops the rows that were read before the damage was met.
        _entries.clear();
        _damage.isFound = true;
        _damage.isAllMadeGood = false;
        const fs::path aside = MoveAside(_goodCopy);
        Log::Error(fmt::format("The last good copy of the save, {}, is damaged ({}) and is set aside as {}. "
                               "Starting afresh.",
                               _goodCopy.string(), error.what(), aside.string()));
        return;
    }
    RestoreGoodCopy();
    // Taken after the move, so that Follow knows the file that now bears the save's name.
    _fileId = IdOf(_file);
    Log::Warning("The last good copy of the save takes its place");
    SetAsideUnlessOwnShape();
}

void KeyValueStore::SetAsideUnlessOwnShape() {
    // Happens whatever the shape: each loaded entry counts as unread until Get, Set or SetAside
    // names it.
    for (const auto& [key, value] : _entries) {
        _unread.insert(key);
    }
    if (_shapeFault.empty()) {
        return;
    }
    _damage.isFound = true;
    try {
        const fs::path aside = MoveAside(_file);
        // The good copy is to be made again from the new save, once that is written. If the move
        // fails, the game goes on with the file as it is.
        _isGoodCopyBehind = true;
        Log::Error(fmt::format("The save {} is not of the game's own shape ({}) and is set aside as {}. The game goes "
                               "on from what it read, in a new save.",
                               _file.string(), _shapeFault, aside.string()));
        Forget();
    } catch (const fs::filesystem_error& error) {
        Log::Error(fmt::format("The save {} is not of the game's own shape ({}) and cannot be set aside: {}",
                               _file.string(), _shapeFault, error.code().message()));
    }
}

KeyValueStore::Database KeyValueStore::ReadEntries(const fs::path& file) {
    try {
        Database database = Open(AddressOf(file), SQLITE_OPEN_READWRITE);
        ReadEntries(database);
        return database;
    } catch (const DatabaseError& error) {
        // Damage would be met again however the file is opened, so only other errors go on to the
        // read-only attempt below.
        if (error.IsDamage()) {
            throw;
        }
    }
    // The disk may be read-only.
    Database database = OpenUntouched(file);
    ReadEntries(database);
    return database;
}

void KeyValueStore::ReadEntries(const Database& database) {
    // A second attempt may follow a first that stopped halfway, so nothing of an earlier reading
    // may stay.
    _entries.clear();
    _shapeFault.clear();
    _stampRead.clear();
    if (Statement check(database.get(), "PRAGMA quick_check"); check.Step() && check.Column(0) != "ok") {
        throw DatabaseError(SQLITE_CORRUPT, "it fails its check");
    }
    // A game killed during its very first write leaves a file without the table, and has lost nothing.
    if (!Statement(database.get(), "SELECT 1 FROM sqlite_master").Step() && !fs::exists(_goodCopy)) {
        return;
    }
    // An empty database with a good copy beside it also gets here. The missing table raises
    // SQLITE_ERROR, which counts as damage, and Load turns to the good copy.
    for (Statement rows(database.get(), "SELECT key, value FROM entries"); rows.Step();) {
        _entries[rows.Column(0)] = rows.Column(1);
    }
    // Judged after the rows are read, since the values of a save of foreign shape are still used.
    _shapeFault = ShapeFault(database.get());
    _stampRead = StampOf(database.get());
}

void KeyValueStore::RestoreGoodCopy() const {
    // Moved and then copied back: a move needs no room, and a full disk may be what did the damage. A kill
    // before the move finds the save missing and the copy there, and a kill after it finds the save.
    fs::rename(_goodCopy, _file);
    try {
        // If there is no room for the second copy, only a warning follows, as the save itself is
        // already in place.
        ReplaceFile(_goodCopy, ReadFile(_file));
    } catch (const FileError& error) {
        Log::Warning(fmt::format("Cannot keep a copy of the save: {}", error.what()));
    }
}

// Compares the folder and the save with the identities noted earlier, since a file that was
// removed or replaced can still be written through an open connection, and that progress would be
// lost.
void KeyValueStore::Follow() {
    std::error_code ignored;
    const std::optional<FileId> folder = fs::is_directory(_folder, ignored) ? IdOf(_folder) : std::nullopt;
    if (_folderId && folder != _folderId) {
        Log::Error(folder ? fmt::format("The data folder {} was replaced while the game ran. The save is written into "
                                        "the new one from what the game holds.",
                                        _folder.string())
                          : fmt::format("The save {} was removed while the game ran. It is made again from what the "
                                        "game holds.",
                                        _file.string()));
        // An empty identity means that the folder is lost. The message thus appears once, while
        // the block below is tried at each Commit until a folder is opened and locked.
        _folderId.reset();
        Forget();
    }
    if (!_folderId) {
        std::error_code error;
        fs::create_directories(_folder, error);
        const int lock = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (lock < 0) {
            throw DatabaseError(SQLITE_CANTOPEN, fmt::format("the data folder cannot be made ({})",
                                                             error ? error.message() : std::strerror(errno)));
        }
        if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
            close(lock);
            throw DatabaseError(SQLITE_BUSY, "another copy of the game is using the data folder");
        }
        // The old lock is given up only when the new one is held. If a step above throws, _lock is
        // still a valid descriptor for the destructor to close.
        close(std::exchange(_lock, lock));
        _folderId = IdOf(_lock);
        // Earlier tries that failed here have set the pause; with the folder back, writing may
        // start at once.
        _commitsToSkip = 0;
    }
    // Empty until a save has been read or opened, and again after Forget, so a save that does not
    // exist yet is not reported as removed.
    if (_fileId && IdOf(_file) != _fileId) {
        Log::Error(fs::exists(_file) ? fmt::format("The save {} was replaced while the game ran. It is written again "
                                                   "from what the game holds.",
                                                   _file.string())
                                     : fmt::format("The save {} was removed while the game ran. It is made again "
                                                   "from what the game holds.",
                                                   _file.string()));
        Forget();
    }
}

std::optional<KeyValueStore::FileId> KeyValueStore::IdOf(const fs::path& file) {
    // Device and inode together tell a file from another that has taken its name. A file that
    // cannot be examined gives nothing, which differs from any known identity.
    struct stat status{};
    return stat(file.c_str(), &status) == 0 ? std::optional(FileId{status.st_dev, status.st_ino}) : std::nullopt;
}

std::optional<KeyValueStore::FileId> KeyValueStore::IdOf(int descriptor) {
    struct stat status{};
    return fstat(descriptor, &status) == 0 ? std::optional(FileId{status.st_dev, status.st_ino}) : std::nullopt;
}

// Marks all entries as unsaved, since the next file starts without them and must not hold the
// latest changes alone.
void KeyValueStore::Forget() {
    _database.reset();
    _fileId.reset();
    _commitsToSkip = 0;
    for (const auto& [key, value] : _entries) {
        _unsaved.insert(key);
    }
}

void KeyValueStore::WriteOrSetAside() {
    try {
        Write();
        return;
    } catch (const DatabaseError& error) {
        // Only damage in a file that is there can be cured by a new one. The second Write below
        // has no handler, so its failure goes to Commit.
        if (!error.IsDamage() || !fs::exists(_file)) {
            throw;
        }
        _database.reset();
        const fs::path aside = MoveAside(_file);
        _damage.isFound = true;
        Log::Error(fmt::format("The save {} refuses the game's writes ({}) and is set aside as {}. The game goes on "
                               "from what it read, in a new save.",
                               _file.string(), error.what(), aside.string()));
        Forget();
    }
    Write();
}

void KeyValueStore::OpenToWrite() {
    std::error_code ignored;
    // The same danger as in RefuseUnlessFile, but raised as a DatabaseError, so that Commit tries
    // again later and the game runs on.
    if (fs::exists(_file, ignored) && !fs::is_regular_file(_file, ignored)) {
        throw DatabaseError(SQLITE_CANTOPEN, "it is not a regular file");
    }
    if (const std::optional<int> refusal = fs::exists(_file, ignored) ? WriteRefusal(_file) : std::nullopt) {
        // In a folder that can be written, a new save takes its place, and nothing is lost.
        fs::path aside;
        try {
            aside = MoveAside(_file, "unwritable");
        } catch (const fs::filesystem_error&) {
            throw DatabaseError(SQLITE_READONLY,
                                fmt::format("the file cannot be written ({}), and the folder lets no other take its "
                                            "place",
                                            std::strerror(*refusal)));
        }
        Log::Error(fmt::format("The save {} cannot be written ({}). It is kept beside the new save as {}, and the "
                               "game's progress goes on in the new one.",
                               _file.string(), std::strerror(*refusal), aside.string()));
        Forget();
    }
    // Must be asked before Open, which creates the file.
    const bool isNew = !fs::exists(_file, ignored);
    _database = Open(AddressOf(_file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    _fileId = IdOf(_file);
    if (isNew) {
        // A new file has no stamp. If the old save's stamp were still remembered, Write would see
        // the two differ and take the new file for one written by another copy.
        _stampRead.clear();
    }
    // With a write-ahead journal and NORMAL, a commit does not wait for the disk. A power cut may
    // cost the latest commits but does not damage the file.
    Statement(_database.get(), "PRAGMA journal_mode=WAL").Step();
    Statement(_database.get(), "PRAGMA synchronous=NORMAL").Step();
}

void KeyValueStore::Write() {
    if (!_database) {
        OpenToWrite();
    }
    sqlite3* database = _database.get();
    // Takes the write lock at once, so the stamp that is checked below cannot change before the
    // commit. If anything here throws, the callers close the connection, which undoes the whole
    // transaction.
    Statement(database, "BEGIN IMMEDIATE").Step();
    for (const std::string_view table : {EntriesTable, StampTable}) {
        Statement(database, fmt::format("CREATE TABLE IF NOT EXISTS {}", table).c_str()).Step();
    }
    if (!_unsavedAsides.empty()) {
        Statement(database, fmt::format("CREATE TABLE IF NOT EXISTS {}", SetAsideTable).c_str()).Step();
    }
    // Nothing is written over what another copy of the game has written since this one read the save.
    if (const std::string stamp = StampOf(database); stamp != _stamp) {
        // A stamp of this run needs no change. The one found at loading means that this is the
        // first write since, and it is replaced. With "a" read and "b" found, another copy has
        // written in between.
        if (stamp != _stampRead) {
            throw OvertakenError();
        }
        Statement(database, "DELETE FROM stamp").Step();
        Statement(database, "INSERT INTO stamp VALUES(?)", {_stamp}).Step();
    }
    // Stored in the same transaction as the entries, so a refused value and its replacement are
    // saved together or not at all.
    for (const Aside& aside : _unsavedAsides) {
        Statement(database, "INSERT INTO set_aside(key, value, reason) VALUES(?, ?, ?)",
                  {aside.key, aside.value, aside.reason})
            .Step();
    }
    for (const std::string& key : _unsaved) {
        if (const auto found = _entries.find(key); found != _entries.end()) {
            Statement(database, "INSERT OR REPLACE INTO entries VALUES(?, ?)", {key, found->second}).Step();
        } else {
            // A key that is unsaved but has no entry was set aside without a replacement.
            Statement(database, "DELETE FROM entries WHERE key = ?", {key}).Step();
        }
    }
    Statement(database, "COMMIT").Step();
}

void KeyValueStore::BringUpGoodCopy() {
    // The mark is cleared before the attempt, so a copy that fails gives one warning and not one
    // at each Commit.
    if (!std::exchange(_isGoodCopyBehind, false)) {
        return;
    }
    if (_database) {
        KeepGoodCopy(_database.get());
        return;
    }
    try {
        // Without a connection for writing, the save is read without locks or a new journal, so
        // that renewing the copy leaves it unchanged.
        const Database database = OpenUntouched(_file);
        KeepGoodCopy(database.get());
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Cannot keep a copy of the save: {}", error.what()));
    }
}

void KeyValueStore::KeepGoodCopy(sqlite3* database) const {
    const fs::path draft = DraftOf(_goodCopy);
    try {
        // VACUUM INTO refuses a file that already has content, such as a draft left by an earlier
        // failure.
        fs::remove(draft);
        // Writes one complete file that includes what is still in the journal. SQLite does not
        // allow this inside a transaction, so call it only after a COMMIT. The address form works
        // because Open turns such addresses on.
        Statement(database, "VACUUM INTO ?", {AddressOf(draft)}).Step();
        // The rename replaces the old copy in one step, so a kill leaves either the old copy or
        // the new one, not half of one.
        fs::rename(draft, _goodCopy);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Cannot keep a copy of the save: {}", error.what()));
    }
}

} // namespace Host
