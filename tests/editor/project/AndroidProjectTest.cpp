/*
 * Checks the edits made to an exported Android project: its build script, its app name and its
 * icons, by locale and density. The fixture starts with an empty folder and an icon that is red
 * above blue, so that a few pixels show whether a picture is the right way up. Tests that need
 * Android resources either call Export or write their own strings file, and tests of refusals also
 * check that files stay as they were. The last two tests turn to the snapshot camera, the iOS
 * project and the app settings.
 */
#include "editor/project/AndroidProject.h"

#include "editor/icons/AppIconView.h"
#include "editor/icons/SnapshotCamera.h"
#include "editor/project/AppSettings.h"
#include "editor/project/IosProject.h"
#include "editor/support/ProjectTest.h"
#include "host/scene/Resources.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

using testing::HasSubstr;
using Testing::RaisesWith;

// The side of the legacy icon in pixels for each density. The foreground picture is 9/4 of it,
// such as 108 for 48.
constexpr std::pair<const char*, int> Densities[]{{"ldpi", 36},  {"mdpi", 48},    {"hdpi", 72},
                                                  {"xhdpi", 96}, {"xxhdpi", 144}, {"xxxhdpi", 192}};
constexpr Host::Bitmap::Pixel Red{255, 0, 0, 255};
constexpr Host::Bitmap::Pixel Blue{0, 0, 255, 255};
const std::string Res = "src/main/res/";

class AndroidProjectTest : public Testing::ProjectTest {
protected:
    AndroidProjectTest() {
        // Red above blue.
        std::ranges::fill(icon.pixels, Blue);
        // The rows are stored from the top, so the first 32,768 of the 65,536 pixels are the upper
        // half.
        std::fill_n(icon.pixels.begin(), icon.pixels.size() / 2, Red);
    }

    void Export() {
        // SetAppIcon needs both the registered views and the mipmap folders. Without the views it
        // raises ArgumentNullError, and with them but without the folders FileError.
        RegisterIconViews(Host::Shared<Host::Resources>());
        Write(Res + "values/strings.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<resources><!-- kept --><string name="other">Other</string><string name="app_name"><b>Old</b></string></resources>)");
        for (const auto& [density, size] : Densities) {
            create_directories(Path(Res + "mipmap-" + density));
        }
    }

    AndroidProject project{Path()};
    Host::Bitmap icon{256, 256};
};

TEST_F(AndroidProjectTest, EditsTheBuildScriptOnce) {
    // The old setting is replaced by a new line at the end of its block, while the comment behind
    // it has to survive.
    Write("build.gradle", "android {\n defaultConfig {\n multiDexEnabled false // why\n minSdkVersion 21\n }\n}");
    // The second run starts from the result of the first and must add nothing twice.
    for (int run = 0; run < 2; ++run) {
        project.EnableMultidex();
        project.FixPackageOptions();
        EXPECT_EQ(Read("build.gradle"),
                  "\nandroid {\n\tdefaultConfig {\n\t\t// why\n\t\tminSdkVersion 21\n\t\tmultiDexEnabled true\n\t}"
                  "\n\tpackagingOptions {"
                  "\n\t\texclude 'META-INF/kotlinx_coroutines_core.version'"
                  "\n\t\texclude 'META-INF/kotlinx-serialization-core.kotlin_module'"
                  "\n\t\texclude 'META-INF/kotlinx-serialization-json.kotlin_module'"
                  "\n\t\texclude 'META-INF/okio.kotlin_module'\n\t}\n}");
    }
}

TEST_F(AndroidProjectTest, LeavesAScriptThatItCannotEdit) {
    // Without an android block there is nothing to edit, and the file must not even be printed in
    // the regular layout: the two spaces stay.
    Write("build.gradle", "other {  }");
    project.EnableMultidex();
    project.FixPackageOptions();
    EXPECT_EQ(Read("build.gradle"), "other {  }");

    for (const char* lines : {"\nminSdkVersion 21; multiDexEnabled false", "if (old)\nmultiDexEnabled false\nnext"}) {
        const std::string script = fmt::format("android {{ defaultConfig {{\n{}\n}} }}", lines);
        Write("build.gradle", script);
        EXPECT_THAT([&] { project.EnableMultidex(); }, RaisesWith("line 3:"));
        EXPECT_EQ(Read("build.gradle"), script);
    }
}

TEST_F(AndroidProjectTest, TheResourceCompilerReadsBackWhatWasWritten) {
    Export();
    // These hold what needs escaping in a string resource: a leading @ or ?, quotes, a backslash,
    // markup, percent signs and two spaces in a row. The names are read back by aapt2 itself, so
    // the test does not depend on how they are escaped.
    const std::string names[]{R"(@Cat's "big" \ <run> & 5%s 6%d)", "?Gato  veloz", "Кот"};
    project.SetAppName(names[0]);
    project.SetAppName("Replaced", "pt-BR");
    // Has to replace the name that was just written for the same locale.
    project.SetAppName(names[1], "pt-BR");
    project.SetAppName(names[2], "ru");
    project.SetAppIcon(icon);
    project.SetAppIcon(icon, "pt-BR");
    project.SetAppIcon(icon, "ru");
    EXPECT_THAT(Read(Res + "values/strings.xml"), testing::AllOf(HasSubstr("<!-- kept -->"), HasSubstr(">Other<")));

    Write("AndroidManifest.xml", R"(<manifest package="com.example.game"/>)");
    const std::string command = fmt::format("cd '{}' && aapt2 compile --dir {} -o res.zip"
                                            " && aapt2 link --manifest AndroidManifest.xml res.zip -o game.apk"
                                            " && aapt2 dump resources game.apk > table",
                                            Path().string(), Res);
    // Fails where aapt2 is not on the path. The commands are chained with &&, so a failure in any
    // of them shows here.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string table = Read("table");
    EXPECT_THAT(table, HasSubstr("() \"" + names[0] + '"'));
    EXPECT_THAT(table, HasSubstr("(pt-rBR) \"" + names[1] + '"'));
    EXPECT_THAT(table, HasSubstr("(ru) \"" + names[2] + '"'));
    EXPECT_THAT(table, HasSubstr("(pt-rBR-hdpi"));
}

TEST_F(AndroidProjectTest, ChangesOnlyTheNameInAStringsFile) {
    // All of this has to come through byte for byte: the byte order mark, the \r\n breaks, the
    // entity, the character references and the space within the tag. Parsing the file and printing
    // it anew could change them.
    const std::string kept = "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>\r\n"
                             "<!DOCTYPE resources [<!ENTITY brand \"Cat &amp; Co\">]>\r\n"
                             "<resources>\r\n  <string name='other' >&brand; &#233;&apos;</string>\r\n";
    // In the first case, neither the "/>" in an attribute nor the "</string>" in a comment ends
    // the element. In the second, the self-closing tag is opened and its formatted attribute
    // changed in place. It becomes false for a name with a percent sign; the plain name "X"
    // further down gets no such attribute.
    const std::pair<std::string, std::string> cases[]{
        {R"(<string  name="app_name" note='"/>'><b>Old</b><!-- </string> --></string>)",
         R"(<string  name="app_name" note='"/>' formatted="false">A &amp; 5%</string>)"},
        {R"(<string formatted="true" name="app_name"/>)",
         R"(<string formatted="false" name="app_name">A &amp; 5%</string>)"},
    };
    for (const auto& [before, after] : cases) {
        Write(Res + "values/strings.xml", kept + before + "\r\n</resources>\r\n");
        // The folder for ru exists under its other Android spelling, b+ru, and the name has to go
        // there.
        Write(Res + "values-b+ru/strings.xml", kept + "</resources>");
        project.SetAppName("A & 5%");
        project.SetAppName("A & 5%", "ru");
        EXPECT_EQ(Read(Res + "values/strings.xml"), kept + after + "\r\n</resources>\r\n");
        // The new element takes its indent of two spaces and its \r\n from the file around it.
        EXPECT_EQ(Read(Res + "values-b+ru/strings.xml"),
                  kept + R"(  <string name="app_name" formatted="false">A &amp; 5%</string>)" + "\r\n</resources>");
    }

    // With no neighbour to copy from, the indent is four spaces and the break \n.
    Write(Res + "values-b+ru/strings.xml", "<resources></resources>");
    project.SetAppName("X", "ru");
    EXPECT_EQ(Read(Res + "values-b+ru/strings.xml"),
              "<resources>\n    <string name=\"app_name\">X</string>\n</resources>");

    const std::string latin =
        R"(<?xml version="1.0" encoding="ISO-8859-1"?><resources><string name="app_name"/></resources>)";
    Write(Res + "values/strings.xml", latin);
    // A file that declares another encoding is refused before anything is written.
    EXPECT_THAT([&] { project.SetAppName("X"); }, RaisesWith("UTF-8"));
    EXPECT_EQ(Read(Res + "values/strings.xml"), latin);
}

TEST_F(AndroidProjectTest, RendersThreeShapesForEveryDensity) {
    Export();
    project.SetAppIcon(icon);
    for (const auto& [density, legacy] : Densities) {
        // For hdpi the three sides are 72, 72 and 72 * 9 / 4 = 162 pixels.
        for (const auto& [file, size, isSquare] : {std::tuple{"app_icon", legacy, true},
                                                   {"app_icon_round", legacy, false},
                                                   {"ic_launcher_foreground", legacy * 9 / 4, false}}) {
            const std::string name = fmt::format("{}mipmap-{}/{}.png", Res, density, file);
            SCOPED_TRACE(name);
            const auto picture = Host::Bitmap::Decode(Read(name));
            ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(size, size));
            EXPECT_EQ(picture.At(size / 2, size / 4), Red);
            EXPECT_EQ(picture.At(size / 2, size * 3 / 4), Blue);
            // Index 3 is the alpha value. Near the corner, at (4, 4) of 48 pixels, the square
            // picture is opaque and the other two are transparent.
            EXPECT_EQ(picture.At(size / 12, size / 12)[3], isSquare ? 255 : 0);
        }
    }
    RunFrames();
    // The camera that took the pictures must not stay behind in the scene.
    EXPECT_EQ(Scene().FindChild("Snapshot Camera"), nullptr);
}

TEST_F(AndroidProjectTest, RefusesBadLocalesAndMissingDefaults) {
    // The locale becomes part of a folder name, so path separators are refused along with
    // malformed tags such as "en_US" and "en-".
    for (const char* locale : {"", "../x", "en_US", "en-", "en--US", "en/US"}) {
        EXPECT_THROW(project.SetAppName("X", locale), Host::ArgumentError) << locale;
        EXPECT_THROW(project.SetAppIcon(icon, locale), Host::ArgumentError) << locale;
    }
    EXPECT_THROW(project.SetAppName("X"), Host::FileError);
    EXPECT_THROW(project.SetAppIcon(icon), Host::ArgumentNullError);
    RegisterIconViews(Host::Shared<Host::Resources>());
    EXPECT_THROW(project.SetAppIcon(icon), Host::FileError);
    // None of the failed calls may have left a file or a folder behind.
    EXPECT_TRUE(is_empty(Path()));

    Write(Res + "values/strings.xml", "<resources/>");
    // The default file must already have an app_name to replace, whereas the file of a locale gets
    // one added.
    EXPECT_THAT([&] { project.SetAppName("X"); }, RaisesWith("app_name"));
    EXPECT_EQ(Read(Res + "values/strings.xml"), "<resources/>");
}

TEST_F(AndroidProjectTest, ASnapshotCameraSeesOnlyItsLayer) {
    Host::Node& node = Scene().AddChild();
    node.SetLayer(5);
    node.Add<Host::SpriteRenderer>(Host::Sprite(icon));
    // Layer 5 is the one named "UI", so this camera sees the sprite, and (4, 1) lies in its red
    // upper half. The camera for layer 31 does not see it and gives the blue background that is
    // passed in.
    EXPECT_EQ(SnapshotCamera::MakeSnapshotCamera("UI").TakeSnapshot({0, 0, 1}, 8, 8).At(4, 1), Red);
    EXPECT_EQ(SnapshotCamera::MakeSnapshotCamera(31).TakeSnapshot({0, 0, 1}, 8, 8).At(4, 1), Blue);
    // A snapshot camera must not become the main camera.
    EXPECT_EQ(Host::Camera::Main(), nullptr);
    // The highest layer that is accepted is 31.
    EXPECT_THROW(SnapshotCamera::MakeSnapshotCamera(32), Host::ArgumentOutOfRangeError);
    EXPECT_THROW(SnapshotCamera::MakeSnapshotCamera("Unknown"), Host::ArgumentOutOfRangeError);
}

TEST_F(AndroidProjectTest, IconsAreRefusedByIosAndByTheSettings) {
    IosProject ios(Path(), nullptr);
    ios.SetAppName("X");
    // Only the call without a locale is supported here.
    EXPECT_THROW(ios.SetAppName("X", "ru"), Host::NotImplementedError);
    EXPECT_THROW(ios.SetAppIcon(icon, "ru"), Host::NotImplementedError);

    const AppSettings settings("X", std::nullopt);
    std::string message;
    // Having no icon to set counts as success.
    EXPECT_TRUE(settings.UpdateAppIcon(std::nullopt, message));
    EXPECT_FALSE(settings.UpdateAppIcon(icon, message));
    EXPECT_EQ(message, "Texture compression must be None");
}

} // namespace
} // namespace Vantrel
