#include "editor/gradle/GradleParser.h"

#include "host/core/Errors.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace Vantrel {
namespace {

constexpr std::string_view Blanks = " \t\n\v\f";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
/// After one of these words a slash opens a pattern, as it does after an operator, an opening bracket or a line
/// break. After any other word, a number, a string, a closing bracket, `++` or `--` it divides.
constexpr std::array<std::string_view, 59> Keywords{
    "abstract", "as",         "assert",       "boolean",    "break",   "byte",   "case",   "catch",      "char",
    "class",    "const",      "continue",     "def",        "default", "do",     "double", "else",       "enum",
    "extends",  "final",      "finally",      "float",      "for",     "goto",   "if",     "implements", "import",
    "in",       "instanceof", "int",          "interface",  "long",    "native", "new",    "package",    "permits",
    "private",  "protected",  "public",       "record",     "return",  "sealed", "short",  "static",     "strictfp",
    "super",    "switch",     "synchronized", "threadsafe", "throw",   "throws", "trait",  "transient",  "try",
    "var",      "void",       "volatile",     "while",      "yield",
};
/// Of blocks and of strings within strings, which are walked by recursion.
constexpr int DeepestNesting = 100;

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(Blanks)));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

bool IsInWord(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return std::isalnum(byte) || character == '_' || character == '$' || byte >= 0x80;
}

/// A carriage return ends a line as a line feed does, and with one after it the two are one line break.
std::size_t LineBreakSize(std::string_view text) {
    return text.starts_with("\r\n") ? 2 : text.starts_with('\r') || text.starts_with('\n') ? 1 : 0;
}

std::size_t LineSize(std::string_view text) {
    return std::min(text.size(), text.find_first_of("\r\n"));
}

/// Outside strings the script is printed with line feeds alone.
std::string WithLineFeeds(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::size_t line = LineSize(text);
        result += text.substr(0, line);
        if (line < text.size()) {
            result += '\n';
        }
        text.remove_prefix(line + LineBreakSize(text.substr(line)));
    }
    return result;
}

class Parser {
public:
    Parser(std::string_view text, std::string_view file, IGradleNode& root) : _rest(text), _file(file), _block(&root) {}

    void Run() {
        Skip(ByteOrderMark);
        if (_rest.starts_with("#!")) {
            Refuse(_line, "an interpreter line cannot be kept first");
        }
        while (!_rest.empty()) {
            ReadPiece();
        }
        EndStatement();
        if (_block->Parent()) {
            Refuse(_block->GetOrigin().line, "this block is never closed");
        }
    }

private:
    void ReadPiece() {
        if (Statement().empty()) {
            _origin.line = _line;
        }
        if (SkipLineBreak()) {
            EndStatement();
            _slashDivides = _slashDivides && InsideBrackets();
        } else if (Skip("//")) {
            EndStatement();
            AddComment(Take(LineSize(_rest)));
        } else if (_rest.starts_with("/*")) {
            ReadBlockComment();
        } else if (Skip("{")) {
            OpenBlock();
        } else if (Skip("}")) {
            CloseBlock();
        } else if (Skip("\t")) {
            // It may be all that parts two words.
            _buffer += _buffer.ends_with(' ') ? "" : " ";
        } else {
            const std::string_view start = _rest;
            ReadToken();
            _buffer += start.substr(0, start.size() - _rest.size());
        }
    }

    /// Inside a statement it stays as it is; before one it becomes line comments, which no edit takes for code.
    void ReadBlockComment() {
        const std::size_t end = _rest.find("*/", 2);
        if (end == std::string_view::npos) {
            Refuse(_line, "this comment is never closed");
        }
        const std::string comment = WithLineFeeds(Take(end + 2));
        if (!Statement().empty() || _origin.followsBrace) {
            _buffer += comment;
            return;
        }
        const std::string_view text = std::string_view(comment).substr(2, comment.size() - 4);
        for (std::size_t start = 0; start < text.size();) {
            const std::string_view line = text.substr(start, text.find('\n', start) - start);
            AddComment(line);
            start += line.size() + 1;
        }
    }

    /// A string, a word, an operator or a blank: what decides whether a slash after it opens a pattern.
    void ReadToken() {
        if (_rest.starts_with("$/")) {
            Refuse(_line, "dollar-slash strings are not supported");
        }
        const char first = _rest.front();
        if (first == '/' && !_slashDivides) {
            SkipQuoted("/");
            _slashDivides = true;
        } else if (SkipString() || Skip("++") || Skip("--")) {
            _slashDivides = true;
        } else if (IsInWord(first)) {
            const std::string_view word = Take(std::ranges::find_if_not(_rest, IsInWord) - _rest.begin());
            _slashDivides = std::ranges::find(Keywords, word) == Keywords.end();
        } else {
            Take(1);
            if (first == '(' || first == '[') {
                OpenBracket(first);
            } else if (first == ')' || first == ']') {
                CloseBracket();
            } else if (Blanks.find(first) == std::string_view::npos) {
                _slashDivides = false;
            }
        }
    }

    bool SkipString() { return SkipQuoted("'''") || SkipQuoted(R"(""")") || SkipQuoted("'") || SkipQuoted("\""); }

    /// A pattern may span lines, and its only escape is that of the slash.
    bool SkipQuoted(std::string_view quote) {
        const int line = _line;
        if (!Skip(quote)) {
            return false;
        }
        const bool isPattern = quote == "/";
        while (!Skip(quote)) {
            if (_rest.empty() || (quote.size() == 1 && !isPattern && LineBreakSize(_rest) > 0)) {
                Refuse(line, "this string is never closed");
            }
            if ((isPattern || quote.front() == '"') && Skip("${")) {
                SkipInterpolation();
            } else if (!isPattern && Skip("\\")) {
                // An escaped line break goes on to the next line, and may be two bytes.
                Take(std::max<std::size_t>(1, LineBreakSize(_rest)));
            } else {
                Take(isPattern && _rest.starts_with("\\/") ? 2 : 1);
            }
        }
        return true;
    }

    /// Code again, up to the brace that closes the one before it.
    void SkipInterpolation() {
        Descend();
        const std::size_t outside = _brackets.size();
        const bool slashDivided = _slashDivides;
        OpenBracket('{');
        while (_brackets.size() > outside && !_rest.empty()) {
            if (SkipLineBreak()) {
                _slashDivides = _slashDivides && InsideBrackets();
            } else if (Skip("{")) {
                OpenBracket('{');
            } else if (Skip("}")) {
                CloseBrace();
            } else {
                ReadToken();
            }
        }
        _brackets.resize(outside);
        _slashDivides = slashDivided;
        --_nesting;
    }

    void OpenBracket(char bracket) {
        _brackets += bracket;
        _slashDivides = false;
    }

    void CloseBracket() {
        if (InsideBrackets()) {
            _brackets.pop_back();
        }
        _slashDivides = true;
    }

    /// Along with any parenthesis or square bracket left open inside it.
    void CloseBrace() {
        _brackets.erase(std::min(_brackets.size(), _brackets.rfind('{')));
        _slashDivides = true;
    }

    /// Where a line break is no more than a blank.
    bool InsideBrackets() const { return !_brackets.empty() && _brackets.back() != '{'; }

    void OpenBlock() {
        if (Statement().empty()) {
            Refuse(_line, "a block's name must stand on the line of its brace");
        }
        Descend();
        _block = &Add<GradleNode>(Statement(), _origin);
        StartStatement(false);
        OpenBracket('{');
    }

    void CloseBlock() {
        if (!_block->Parent()) {
            Refuse(_line, "this brace closes no block");
        }
        EndStatement();
        _block = _block->Parent();
        --_nesting;
        StartStatement(true);
        CloseBrace();
    }

    void Descend() {
        if (++_nesting > DeepestNesting) {
            Refuse(_line, "this is nested too deeply");
        }
    }

    void EndStatement() {
        if (!Statement().empty()) {
            Add<GradleContentNode>(Statement(), _origin);
        }
        StartStatement(false);
    }

    void StartStatement(bool followsBrace) {
        _buffer.clear();
        _origin.followsBrace = followsBrace;
    }

    void AddComment(std::string_view text) { Add<GradleCommentNode>(text, {.line = _line}); }

    template <class Kind>
    IGradleNode& Add(std::string_view name, IGradleNode::Origin origin) {
        return AppendChildNode(*_block, std::make_unique<Kind>(std::string(name), _block, origin));
    }

    std::string_view Statement() const { return Trimmed(_buffer); }

    /// A string may be taken a byte at a time, so a carriage return is counted only where no line feed follows it.
    std::string_view Take(std::size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        for (std::size_t index = 0; index < taken.size(); ++index) {
            if (taken[index] == '\n' || (taken[index] == '\r' && !_rest.substr(index + 1).starts_with('\n'))) {
                ++_line;
            }
        }
        _rest.remove_prefix(taken.size());
        return taken;
    }

    bool Skip(std::string_view text) { return _rest.starts_with(text) && !Take(text.size()).empty(); }

    bool SkipLineBreak() { return Skip(_rest.substr(0, LineBreakSize(_rest))); }

    [[noreturn]] void Refuse(int line, std::string_view problem) const {
        throw Host::FileError(_file, fmt::format("line {}: {}", line, problem));
    }

    std::string_view _rest;
    std::string_view _file;
    IGradleNode* _block;
    std::string _buffer;
    IGradleNode::Origin _origin;
    /// The parentheses, square brackets and braces that are open, the innermost last.
    std::string _brackets;
    /// Whether the last token was an operand, after which a slash is an operator.
    bool _slashDivides = false;
    int _line = 1;
    int _nesting = 0;
};

} // namespace

void ParseGradle(std::string_view text, std::string_view file, IGradleNode& root) {
    Parser(text, file, root).Run();
}

} // namespace Vantrel
