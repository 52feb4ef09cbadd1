#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Vantrel {

/// Where an element stands in the text of its document, in bytes from its start.
struct XmlSpan {
    /// Inside the quotes.
    struct Value {
        std::string_view attribute;
        std::size_t start = 0;
        std::size_t end = 0;
    };

    /// Its `<`.
    std::size_t start = 0;
    /// After its start tag's last attribute, or after its name.
    std::size_t attributesEnd = 0;
    /// The `>` or `/>` that ends its start tag.
    std::size_t tagEnd = 0;
    /// From the end of its start tag up to its end tag; both are `end` for an empty-element tag.
    std::size_t contentStart = 0;
    std::size_t contentEnd = 0;
    /// After its last `>`.
    std::size_t end = 0;
    std::vector<Value> values;

    bool IsEmptyElementTag() const { return contentStart == end; }
};

/// A document that is edited in its text, so that whatever no edit touches stays byte for byte.
class XmlText {
public:
    /// Raises a `FileError` that names `source` for a document that `ParseXml` refuses or that is not in UTF-8.
    XmlText(std::string text, std::string source);

    const pugi::xml_document& Document() const { return _document; }
    const std::string& Text() const { return _text; }
    /// Of an element of `Document`.
    XmlSpan Span(const pugi::xml_node& element) const;
    /// Of the text that was read. The replaced ranges must not overlap.
    void Replace(std::size_t start, std::size_t end, std::string replacement);
    /// The text with the replacements.
    std::string Edited() const;

private:
    struct Replacement {
        std::size_t start;
        std::size_t end;
        std::string text;
    };

    /// Of the start tag at `start`, and of its element if that is an empty-element tag.
    XmlSpan ReadStartTag(std::size_t start) const;
    /// Raises if a search for the end of a tag ran off the text.
    std::size_t Within(std::size_t position) const;

    std::string _text;
    std::string _source;
    pugi::xml_document _document;
    std::vector<Replacement> _replacements;
};

/// As character data, with `&`, `<` and `>` as references.
std::string XmlEscaped(std::string_view text);

} // namespace Vantrel
