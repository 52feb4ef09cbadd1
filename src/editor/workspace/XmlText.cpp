/*
 * Edits an XML document as text: the parsed tree is used to pick elements, and byte offsets into
 * the string say where they stand. `Span` starts from the offset of an element's name and scans
 * the text up to the matching end tag, reading each start tag on the way with `ReadStartTag`.
 * `Replace` just queues ranges of the text that was read, and `Edited` splices them into a copy,
 * so spans stay valid however many edits are queued.
 */
#include "editor/workspace/XmlText.h"

#include "editor/workspace/Xml.h"
#include "host/core/Errors.h"

#include <algorithm>
#include <cctype>

namespace Vantrel {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

// pugixml converts other encodings before it parses, so its offsets would no longer match `_text`.
// A declaration without an encoding counts as UTF-8, and the name is compared in lower case.
bool IsUtf8(const std::string& text, const pugi::xml_document& document) {
    std::string encoding = document.child("xml").attribute("encoding").as_string("utf-8");
    std::ranges::transform(encoding, encoding.begin(), [](unsigned char character) { return std::tolower(character); });
    // The other encodings that a document may be in without declaring it put NUL bytes beside ASCII characters.
    return encoding == "utf-8" && text.find('\0') == std::string::npos;
}

} // namespace

// `_document` is built from the two members before it, so they must stay declared in this order.
XmlText::XmlText(std::string text, std::string source)
    : _text(std::move(text)), _source(std::move(source)), _document(ParseXml(_text, _source)) {
    if (!IsUtf8(_text, _document)) {
        throw Host::FileError(_source, "only a document in UTF-8 is edited where it stands");
    }
}

XmlSpan XmlText::Span(const pugi::xml_node& element) const {
    const std::ptrdiff_t name = element.offset_debug();
    // The offset is that of the name, one byte after its `<`, and negative if pugixml has none.
    // `name < 1` is tested first to keep the index in range.
    if (element.root() != _document || element.type() != pugi::node_element || name < 1 || _text[name - 1] != '<') {
        throw Host::ArgumentError("The element is not one that was read from the text", "element");
    }
    XmlSpan span = ReadStartTag(name - 1);
    // `depth` counts the open elements, this one included. In `<a><b/>x</a>` the content starts at
    // 3, `<b/>` leaves the depth at 1, and `</a>` brings it to 0, with `contentEnd` 8 and `end`
    // 12. Until then `end` is 0, so the loop condition holds for an element with content.
    for (std::size_t at = span.contentStart, depth = 1; !span.IsEmptyElementTag();) {
        at = Within(_text.find('<', at));
        // Comments, CDATA sections and processing instructions are jumped over whole, since a `<`
        // or `</a>` inside them is no tag.
        const std::string_view rest = std::string_view(_text).substr(at);
        if (rest.starts_with("<!--")) {
            at = Within(_text.find("-->", at)) + 3;
        } else if (rest.starts_with("<![CDATA[")) {
            at = Within(_text.find("]]>", at)) + 3;
        } else if (rest.starts_with("<?")) {
            at = Within(_text.find("?>", at)) + 2;
        } else if (rest.starts_with("</")) {
            const std::size_t end = Within(_text.find('>', at)) + 1;
            if (--depth == 0) {
                span.contentEnd = at;
                span.end = end;
                break;
            }
            at = end;
        } else {
            const XmlSpan inner = ReadStartTag(at);
            depth += inner.IsEmptyElementTag() ? 0 : 1;
            at = inner.contentStart;
        }
    }
    return span;
}

void XmlText::Replace(std::size_t start, std::size_t end, std::string replacement) {
    _replacements.push_back({.start = start, .end = end, .text = std::move(replacement)});
}

std::string XmlText::Edited() const {
    std::vector<const Replacement*> order;
    for (const Replacement& replacement : _replacements) {
        order.push_back(&replacement);
    }
    // Stable, so insertions at the same position come out in the order they were queued.
    std::ranges::stable_sort(order, {}, &Replacement::start);
    std::string edited;
    std::size_t kept = 0;
    for (const Replacement* replacement : order) {
        // Copies the untouched text since the last replacement, then the new text. Replacing 1 to
        // 3 of `abcdef` with `X` gives `a`, `X` and at last `def`. Equal start and end insert.
        edited.append(_text, kept, replacement->start - kept) += replacement->text;
        kept = replacement->end;
    }
    return edited.append(_text, kept);
}

XmlSpan XmlText::ReadStartTag(std::size_t start) const {
    XmlSpan span{.start = start};
    std::size_t at = span.attributesEnd = Within(_text.find_first_of(" \t\r\n/>", start + 1));
    // Quoted values are passed as a whole, so a `>` or `/` inside one does not end the tag. In `<a
    // b="1"/>` the value runs from 6 to 7, and `attributesEnd` and `tagEnd` are both 8.
    while (_text[at = Within(_text.find_first_not_of(Blanks, at))] != '>' && _text[at] != '/') {
        const std::size_t nameEnd = Within(_text.find_first_of(" \t\r\n=", at));
        const std::size_t quote = Within(_text.find_first_of("'\"", nameEnd));
        // Looks for the same kind of quote that opened the value, as the other kind may stand
        // inside it.
        const std::size_t valueEnd = Within(_text.find(_text[quote], quote + 1));
        // The attribute's name is a view into `_text`, so a span must not outlive this object.
        span.values.push_back(
            {.attribute = std::string_view(_text).substr(at, nameEnd - at), .start = quote + 1, .end = valueEnd});
        at = span.attributesEnd = valueEnd + 1;
    }
    span.tagEnd = at;
    if (_text[at] == '/') {
        span.contentStart = span.contentEnd = span.end = at + 2;
    } else {
        span.contentStart = at + 1;
    }
    return span;
}

std::size_t XmlText::Within(std::size_t position) const {
    // Also catches `npos`, the largest value. Callers check before they add a length, as `npos +
    // 3` would wrap round to 2.
    if (position >= _text.size()) {
        throw Host::FileError(_source, "the document ends inside an element");
    }
    return position;
}

std::string XmlEscaped(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        // Works on single characters, so text that is already escaped is escaped again: `&lt;`
        // becomes `&amp;lt;`. Quotes are left as they are.
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

} // namespace Vantrel
