/*
 * Checks how GradleConfig parses a script into a tree of nodes, prints it and edits it. Scripts
 * are written to the test's project folder, loaded from there and compared after saving. A script
 * is either printed in one regular layout or refused with an error, and a refused script must stay
 * on disk as it was. The last test works on the tree itself, through paths, line edits and a walk
 * over the nodes.
 */
#include "editor/gradle/GradleConfig.h"

#include "editor/support/ProjectTest.h"

namespace Vantrel {
namespace {

using namespace std::string_literals;
using GradleConfigTest = Testing::ProjectTest;

TEST_F(GradleConfigTest, PrintsAScriptWithItsMeaningAndThenTheSameAgain) {
    // Each pair is a script and its printed form, which starts with a line break and indents by
    // one tab for each block. Many cases hold braces that open no block, because they stand in a
    // string, a comment or a slashy pattern, or slashes that merely divide. A comment behind a
    // statement moves to a line of its own, while line breaks within a multi-line string stay as
    // they are.
    const std::pair<const char*, const char*> cases[]{
        {"android {\r\n  defaultConfig {\r\n\r\n\tminSdkVersion 21\r\n  }\r\n}\r\n",
         "\nandroid {\n\tdefaultConfig {\n\t\tminSdkVersion 21\n\t}\n}"},
        {"a { // it's {\n b 1 // x\n}", "\na {\n\t// it's {\n\tb 1\n\t// x\n}"},
        {"maven { url 'https://example.com/{' }", "\nmaven {\n\turl 'https://example.com/{'\n}"},
        {R"(name "${a ? "}" : '//'} \" {")", "\n"
                                             R"(name "${a ? "}" : '//'} \" {")"},
        {"text '''a {\n\n\t b'''\n", "\ntext '''a {\n\n\t b'''"},
        {"/* a {\n b */ c /* } */ 1\n", "\n// a {\n// b \nc /* } */ 1"},
        {"if (a) { b } else { c }\nd { e }.f()\n", "\nif (a) {\n\tb\n} else {\n\tc\n}\nd {\n\te\n} .f()"},
        {"a = b =~ /it's{/\nc = 4 / 2", "\na = b =~ /it's{/\nc = 4 / 2"},
        {"return /a{2}/\nx = a ? /{/ : !/}/ && /{/\n", "\nreturn /a{2}/\nx = a ? /{/ : !/}/ && /{/"},
        {"a { /{/ }\nswitch (b) {\ncase /}/: c\n}\n", "\na {\n\t/{/\n}\nswitch (b) {\n\tcase /}/: c\n}"},
        {"x = [\n/{/,\n/}/]\n", "\nx = [\n/{/,\n/}/]"},
        {"p = /a\\\\/{2}/ + /${b / c}{/ + /d\n{2}/\n", "\np = /a\\\\/{2}/ + /${b / c}{/ + /d\n{2}/"},
        {"d = a / b { 2 } / c\nf(e\n/ 2 {\n})\n", "\nd = a / b {\n\t2\n} / c\nf(e\n/ 2 {\n} )"},
        {"\xEF\xBB\xBFminSdkVersion\t21", "\nminSdkVersion 21"},
        {"a '''b\r\n\rc'''\r\nd \"\"\"${e\r\n}\r\n\"\"\"\r\n", "\na '''b\r\n\rc'''\nd \"\"\"${e\r\n}\r\n\"\"\""},
        {"f = /g\r\nh/\r\ni 'j\\\r\nk' + \"l\\\rm\"\r\n", "\nf = /g\r\nh/\ni 'j\\\r\nk' + \"l\\\rm\""},
        {"a { // b\r\n/* c\r\nd */\r\ne /* f\r\ng */ 1\r\n}\rh\r",
         "\na {\n\t// b\n\t// c\n\t//d \n\te /* f\ng */ 1\n}\nh"},
    };
    for (const auto& [script, printed] : cases) {
        GradleConfig(Write("script", script)).Save(Path("copy"));
        EXPECT_EQ(Read("copy"), printed);
        // Printing the copy once more must change nothing, or the layout would drift with each
        // save.
        EXPECT_EQ(GradleConfig(Path("copy")).Print(), printed);
    }
}

TEST_F(GradleConfigTest, RefusesNestingThatWouldOverflowTheStack) {
    // Both openings are three characters long, so the script nests 200,000 levels deep, once in
    // blocks and once in interpolated strings. The parser has to stop at a limit, since a stack
    // overflow could not be caught as an error.
    for (const char* opening : {"a {", "\"${"}) {
        std::string script;
        while (script.size() < 600'000) {
            script += opening;
        }
        EXPECT_THAT([&] { GradleConfig(Write("script", script)); }, Testing::RaisesWith("nested too deeply"));
    }
}

TEST_F(GradleConfigTest, RefusesWhatItWouldDamageAndGivesTheLine) {
    for (const std::string& script :
         {"a\n}\n"s, "a\n{\n}\n"s, "a\nb {\nc\n"s, "a\nb 'c\nd'\n"s, "a\n/* b\n"s, "a\nb \"${c\n"s, "a\nb $/c/$\n"s,
          "a\nb\0c\n"s, "a\nb = /c{}\n"s, "a\r\nb 'c\r\nd'\r\n"s, "a\rb \"c\rd\"\r"s, "a\r\n\"${b\r\n"s,
          "a '''\r\n''' 'b\r\n"s}) {
        EXPECT_THAT([&] { GradleConfig(Write("script", script)).Save(); }, Testing::RaisesWith("line 2:")) << script;
        EXPECT_EQ(Read("script"), script);
    }
}

TEST_F(GradleConfigTest, FindsBlocksAndEditsLines) {
    GradleConfig config(Write("script", "a\na {\nb {\nflag 1\nflag 2\n// flag 3\n}\n}\n"));
    EXPECT_EQ(TryGetNode(config.Root(), "a/c/b"), nullptr);
    EXPECT_TRUE(HasLine("Can't find Node:c"));

    // Empty parts of a path are skipped, so this is a/b. The plain line "a" comes first in the
    // script, but the block of that name is the one entered.
    IGradleNode* block = TryGetNode(config.Root(), "/a//b/");
    ASSERT_NE(block, nullptr);
    // Of "flag 1" and "flag 2" the last one goes, as the names below show. After that only a
    // comment contains a 3, and it does not count as a match.
    EXPECT_TRUE(RemoveContentNode(*block, "flag"));
    EXPECT_FALSE(RemoveContentNode(*block, "3"));
    EXPECT_NE(AppendContentNode(*block, "flag"), nullptr);
    // The line is there already, so nothing is added. "flag 1" did not stand in the way of the
    // first call.
    EXPECT_EQ(AppendContentNode(*block, "flag"), nullptr);

    std::vector<std::string> names;
    Each(config.Root(), [&names](IGradleNode& node) { names.push_back(node.Name()); });
    // A parent comes before its children. A comment is named by the text after its slashes, hence
    // the leading space.
    EXPECT_THAT(names, testing::ElementsAre("root", "a", "a", "b", "flag 1", " flag 3", "flag"));
}

} // namespace
} // namespace Vantrel
