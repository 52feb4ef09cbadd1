/*
 * Keeps lists of ad network identifiers as files in a project folder and reads the identifiers out
 * of CSV or property list text. A reader ties one file to a format and an optional download
 * address; a downloaded property list takes the place of the file, which later reads then parse. A
 * combined reader runs several such readers in order and merges what they find without repeats.
 */
#include "editor/networks/SkAdNetworkReader.h"

#include "editor/workspace/EditorSettings.h"
#include "editor/workspace/EditorUtils.h"
#include "editor/workspace/Xml.h"
#include "host/core/Log.h"
#include "host/net/Download.h"

#include <array>
#include <sstream>
#include <unordered_set>

namespace Vantrel {
namespace {

/// By `Network`.
constexpr std::array ListFiles{"skanids.csv",    "applovin.xml", "admob.xml",     "fyber.xml",  "inmobi.xml",
                               "ironsource.xml", "liftoff.xml",  "mintegral.xml", "pangle.xml", "hostads.xml"};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    // The added separator keeps an empty last piece, which getline would otherwise drop: "a,"
    // gives "a" and "", and an empty text gives one empty piece.
    std::istringstream stream(text + separator);
    for (std::string piece; std::getline(stream, piece, separator);) {
        pieces.push_back(piece);
    }
    return pieces;
}

std::vector<std::string> ReadCsv(const std::string& text) {
    constexpr std::string_view Wrapping = "\r\n\"";
    std::vector<std::string> identifiers;
    const std::vector<std::string> lines = Split(text, '\n');
    // The first line is the header.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        // A line with fewer than three fields is passed over, such as the empty one after a final
        // line break.
        if (std::vector<std::string> fields = Split(lines[index], ','); fields.size() >= 3) {
            std::string& field = fields[2];
            // The end is trimmed first. If the field holds nothing but quotes and line ends, the
            // search returns npos, which plus one is 0, so the whole field is erased and the trim
            // of the front finds nothing left to do.
            field.erase(field.find_last_not_of(Wrapping) + 1);
            identifiers.push_back(field.erase(0, field.find_first_not_of(Wrapping)));
        }
    }
    return identifiers;
}

std::vector<std::string> ReadPropertyList(const pugi::xml_document& document) {
    pugi::xpath_node_set strings = document.select_nodes("/plist/dict/array/dict/string");
    // An XPath node set comes in no promised order; sorting puts it in document order, so the
    // identifiers follow the file.
    strings.sort();
    std::vector<std::string> identifiers;
    for (const pugi::xpath_node& string : strings) {
        identifiers.emplace_back(string.node().text().get());
    }
    return identifiers;
}

} // namespace

SkAdNetworkReader::SkAdNetworkReader(const std::string& parentGuid, const std::string& filename,
                                     std::optional<std::string> url, SkAdNetworkFormat format)
    : _url(std::move(url)), _format(format) {
    const auto folder = EditorUtils::GuidToAssetPath(parentGuid);
    if (!folder) {
        throw Host::KeyNotFoundError("No folder of the project has the GUID " + parentGuid);
    }
    _filePath = *folder / filename;
}

std::shared_ptr<SkAdNetworkReader> SkAdNetworkReader::Of(Network network) {
    // The enumerator's value is the index into the file names, so both must keep the same order; a
    // value past the end raises std::out_of_range.
    const std::string file = ListFiles.at(static_cast<std::size_t>(network));
    const auto& addresses = Host::Shared<EditorSettings>().listAddresses;
    // A list without an address in the settings is still readable from its file; Fetch then
    // returns without doing anything.
    const auto url = addresses.contains(file) ? std::optional(addresses.at(file)) : std::nullopt;
    const auto format = file.ends_with(".csv") ? SkAdNetworkFormat::Csv : SkAdNetworkFormat::Xml;
    return std::make_shared<SkAdNetworkReader>(SkAdNetworkGuid, file, url, format);
}

Host::Task<> SkAdNetworkReader::Fetch() {
    if (!_url) {
        co_return;
    }
    const std::string text = co_await Host::Download(*_url);
    if (_format == SkAdNetworkFormat::Xml) {
        // Raises before the old list is touched.
        ParseXml(text, *_url);
        Host::ReplaceFile(_filePath, text);
    }
}

std::vector<std::string> SkAdNetworkReader::Read() const {
    const std::string text = EditorUtils::LoadAssetAtPath<std::string>(_filePath).value();
    switch (_format) {
    case SkAdNetworkFormat::Csv: return ReadCsv(text);
    case SkAdNetworkFormat::Xml: return ReadPropertyList(ParseXml(text, _filePath.string()));
    }
    return {};
}

std::shared_ptr<MultiSkAdNetworkReader> MultiSkAdNetworkReader::General() {
    std::vector<std::shared_ptr<ISkAdNetworkReader>> readers;
    // Walks the file names rather than the enumerators, so each name in the array gets a reader,
    // and its place there decides whose identifiers come first in the merged list.
    for (std::size_t index = 0; index < ListFiles.size(); ++index) {
        readers.push_back(SkAdNetworkReader::Of(static_cast<SkAdNetworkReader::Network>(index)));
    }
    return std::make_shared<MultiSkAdNetworkReader>(std::move(readers));
}

Host::Task<> MultiSkAdNetworkReader::Fetch() {
    for (std::size_t index = 0; index < _items.size(); ++index) {
        Host::Log::Info(fmt::format("MultiSkAdNetworkReader: process {}/{}", index + 1, _items.size()));
        // Each reader is awaited before the next one starts. An exception from one ends the loop,
        // so the later lists are not fetched, while files replaced before it stay replaced.
        co_await _items[index]->Fetch();
    }
    Host::Log::Info("MultiSkAdNetworkReader: completed");
}

std::vector<std::string> MultiSkAdNetworkReader::Read() const {
    std::vector<std::string> identifiers;
    std::unordered_set<std::string> seen;
    for (const auto& item : _items) {
        for (std::string& identifier : item->Read()) {
            // The set takes a copy, so the string can still be moved into the result afterwards.
            // The first occurrence keeps its place: lists of a, b and b, c give a, b, c.
            if (seen.insert(identifier).second) {
                identifiers.push_back(std::move(identifier));
            }
        }
    }
    return identifiers;
}

} // namespace Vantrel
