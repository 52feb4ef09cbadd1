#pragma once

#include "host/core/Errors.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <string_view>

namespace Vantrel {

/// Keeps comments and white space, and never expands a declared entity. Raises a `FileError` that names `source`.
inline pugi::xml_document ParseXml(std::string_view text, std::string_view source) {
    pugi::xml_document document;
    // As a fragment, because text outside the root is otherwise passed over in silence.
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_full | pugi::parse_ws_pcdata | pugi::parse_fragment);
    if (!result) {
        throw Host::FileError(source, fmt::format("byte {}: {}", result.offset, result.description()));
    }
    if (document.select_nodes("/*").size() != 1 || document.select_node("/text()[normalize-space()]")) {
        throw Host::FileError(source, "a document is one root element, with no text around it");
    }
    return document;
}

} // namespace Vantrel
