/*
 * Stands in for the analytics, crash and remote configuration services with files in one folder.
 * Events and crash reports go through journals that open their file at the first record. Crash
 * reports start from the log: a sink hears the uncaught errors and joins them with the latest
 * lines. Configuration moves in two steps, from the source file to the fetched file and from there
 * into memory, so a fetch alone changes no value that the getters return.
 */
#include "host/sdk/LocalSuite.h"

#include "host/core/Clock.h"
#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/LogFile.h"
#include "host/core/Parse.h"
#include "host/core/ParseJson.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <deque>

namespace Host {
namespace {

using Json = nlohmann::ordered_json;
using std::filesystem::path;

/// A log file that does not exist until there is something to say, and has each record at once. Something other than
/// a file in its place is said once, and its records are lost as on a disk that refuses them.
class Journal {
public:
    explicit Journal(path file) : _path(std::move(file)) {}

    void Append(std::string_view record) {
        if (!_file && !_isRefused) {
            try {
                _file.emplace(_path);
            } catch (const FileError& error) {
                // Raised before logging, so that an `Append` caused by the log line itself would
                // not try to open the file again.
                _isRefused = true;
                Log::Error(error.what());
            }
        }
        if (_file) {
            _file->Append(record);
            _file->Flush();
        }
    }

private:
    path _path;
    std::optional<LogFile> _file;
    bool _isRefused = false;
};

class LocalAnalytics final : public AnalyticsSdk {
public:
    explicit LocalAnalytics(const path& folder) : _journal(folder / "analytics.jsonl") {}

    void SetCollectionEnabled(bool isEnabled) override { _isEnabled = isEnabled; }

    void LogEvent(const std::string& name, std::span<const Parameter> parameters) override {
        if (!_isEnabled) {
            return;
        }
        Json values = Json::object();
        for (const Parameter& parameter : parameters) {
            // The visitor keeps the kind of each value: the integer 5 is written as 5 and the text
            // "5" with its quotes. If a name comes twice, the later value wins.
            std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
        }
        const Json event{{"time", Shared<Clock>().UnixTime()}, {"event", name}, {"parameters", std::move(values)}};
        // An indent of -1 keeps the event on one line, which the format of one event a line needs.
        // With `replace`, malformed UTF-8 in a name or value becomes a substitute character
        // instead of raising an error.
        _journal.Append(event.dump(-1, ' ', false, Json::error_handler_t::replace));
    }

private:
    Journal _journal;
    bool _isEnabled = true;
};

class LocalCrashes final : public CrashSdk {
public:
    explicit LocalCrashes(const path& folder) : _journal(folder / "crashes.log") {}

    void SetUncaughtErrorsFatal(bool isFatal) override { _isFatal = isFatal; }

    void AddLine(const std::string& line) override {
        _lines.push_back(line);
        // The 65th line pushes out the first, so a report carries at most 64 earlier lines, oldest
        // first.
        if (_lines.size() > MostLines) {
            _lines.pop_front();
        }
    }

private:
    static constexpr std::size_t MostLines = 64;

    // Errors that were caught and logged lack the prefix and make no report. Each earlier line is
    // indented by two spaces under the error it led to.
    void Hear(LogLevel level, std::string_view line) {
        if (level != LogLevel::Error || !line.starts_with(Log::UncaughtPrefix)) {
            return;
        }
        std::string report = fmt::format("{} {} {}", _clock.UnixTime(), _isFatal ? "fatal" : "non-fatal", line);
        for (const std::string& earlier : _lines) {
            report.append("\n  ").append(earlier);
        }
        _journal.Append(report);
    }

    const Clock& _clock = Shared<Clock>();
    Journal _journal;
    std::deque<std::string> _lines;
    bool _isFatal = false;
    // Declared last, so it is constructed after the members that `Hear` uses and destroyed before
    // them.
    LogSink _sink{[this](LogLevel level, std::string_view line) { Hear(level, line); }};
};

/// Keeps every value as text, and converts it as it is asked for.
class LocalRemoteConfig final : public RemoteConfigSdk {
public:
    explicit LocalRemoteConfig(const path& folder)
        : _source(folder / "remote-config.json"), _fetched(folder / "remote-config.fetched.json") {}

    bool HasFetched() const override { return exists(_fetched); }

    // The source is read in full before the fetched file is replaced, so a malformed source raises
    // an error and leaves the previous fetch as it was. Values are written back as text: 1.5
    // becomes "1.5", which `Read` turns into the same text.
    Task<> Fetch() override {
        if (exists(_source)) {
            // With no source file, the earlier fetch is dropped too. `remove` also returns false
            // when there was nothing to remove, so only a set error code counts as a failure.
            ReplaceFile(_fetched, Json(Read(_source)).dump());
        } else if (std::error_code error; !remove(_fetched, error) && error) {
            const std::string problem = "cannot remove it (" + error.message() + ")";
            throw FileError(_fetched.string(), problem + ", so what it holds counts again at the next start");
        }
        co_return;
    }

    Task<> Activate() override {
        try {
            // Assigned only once `Read` has succeeded, so after a failure the values already in
            // force stay.
            _active = Read(_fetched);
        } catch (const FileError& error) {
            // Not raised, so that the fetch that follows can replace the file.
            Log::Error(error.what());
        }
        co_return;
    }

    Task<> SetDefaults(Values defaults) override {
        _defaults = std::move(defaults);
        co_return;
    }

    // The number 1 counts as true as well; 0, 2 and text that is no number do not, unless
    // `SpellsTrue` accepts the text.
    bool GetBool(const std::string& key) const override { return SpellsTrue(GetString(key)) || GetLong(key) == 1; }
    std::int64_t GetLong(const std::string& key) const override {
        return ParseNumber<std::int64_t>(GetString(key)).value_or(0);
    }
    double GetDouble(const std::string& key) const override { return ParseNumber<double>(GetString(key)).value_or(0); }

    std::string GetString(const std::string& key) const override {
        // A fetched value hides the default even if it cannot be converted: with "abc" fetched
        // over a default of 5, `GetLong` gives 0, not 5.
        if (const auto active = _active.find(key); active != _active.end()) {
            return active->second;
        }
        const auto fallback = _defaults.find(key);
        return fallback == _defaults.end()
                   ? std::string()
                   : std::visit([](const auto& value) { return fmt::format("{}", value); }, fallback->second);
    }

private:
    using Texts = std::map<std::string, std::string>;

    static Texts Read(const path& file) {
        std::error_code unreadable;
        // On failure `file_size` returns the largest value there is, which would pass for a huge
        // file; the error code tells the two apart, and `ReadFile` then deals with the file.
        if (file_size(file, unreadable) > LogFile::MostBytes && !unreadable) {
            throw FileError(file.string(), "too large");
        }
        const std::string text = ReadFile(file);
        Json json;
        try {
            json = ParseJson(text);
        } catch (const Json::parse_error& error) {
            // Its message gives the line and the column, after the library's own number.
            const std::string_view message = error.what();
            throw FileError(file.string(), message.substr(message.find(']') + 2));
        } catch (const Error& error) {
            throw FileError(file.string(), error.what());
        }
        // Arrays and nested objects are refused, while null passes and so does an empty object.
        if (!json.is_object() || !std::all_of(json.begin(), json.end(), std::mem_fn(&Json::is_primitive))) {
            throw FileError(file.string(), "expected a JSON object of plain values");
        }
        Texts texts;
        for (auto item = json.begin(); item != json.end(); ++item) {
            // Strings are taken without the quotes that `dump` would add; the rest keep their JSON
            // spelling, such as "true", "12" or "null".
            texts[item.key()] = item->is_string() ? item->get<std::string>() : item->dump();
        }
        return texts;
    }

    path _source;
    path _fetched;
    Texts _active;
    Values _defaults;
};

} // namespace

LocalSuite::LocalSuite(const path& folder)
    : _analytics(std::make_unique<LocalAnalytics>(folder)),
      _crashes(std::make_unique<LocalCrashes>(folder)),
      _remoteConfig(std::make_unique<LocalRemoteConfig>(folder)) {}

} // namespace Host
