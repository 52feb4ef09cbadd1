/*
 * Installs all packages into the manifest of a temporary project and removes them again, then
 * checks asset look-up and scene playing with and without an editor. The manifest is compared as
 * parsed JSON, so its layout does not matter.
 */
#include "editor/packages/PackageInfo.h"

#include "editor/support/ProjectTest.h"
#include "editor/workspace/EditorUtils.h"

#include <nlohmann/json.hpp>

namespace Vantrel {
namespace {

using PackageInfoTest = Testing::ProjectTest;
using EditorUtilsTest = Testing::ProjectTest;

TEST_F(PackageInfoTest, EveryPackageInstallsAndUninstalls) {
    EnterEditor();
    const auto hasEngine = PackageInfo::CreateManifestDetector("com.vantrel.extension.engine");
    // There is no manifest yet, which has to count as "not installed" and not as an error. The
    // same detector is called again after installing and uninstalling, so it must not remember its
    // first answer.
    EXPECT_FALSE(hasEngine());
    const auto manifest = [this] { return nlohmann::json::parse(Read(IEditorHost::ManifestPath)); };
    // Neither key belongs to a package, and both have to survive.
    Write(IEditorHost::ManifestPath, R"({"other": 1, "dependencies": {"kept": "1.0"}})");
    const auto before = manifest();

    const std::vector<PackageInfo> packages = PackageInfo::All();
    EXPECT_EQ(std::ranges::count(packages, false, &PackageInfo::IsLatest), 4);
    std::ranges::for_each(packages, &PackageInfo::Install);
    const auto installed = manifest().at("dependencies");
    // The one is "kept", which was there before; installing adds the other 28.
    EXPECT_EQ(installed.size(), 1U + 28);
    EXPECT_EQ(installed.at("com.vantrel.extension.engine"), "file:../extension/com.vantrel.extension.engine");
    EXPECT_EQ(installed.at("com.example.vfx.fire"), "file:../extension/vfx/com.example.vfx.fire");
    EXPECT_EQ(installed.at("com.example.backend.core"),
              "https://code.example.com/sdk/backend.git?path=com.example.backend.core#1.0.0");
    EXPECT_TRUE(hasEngine());

    std::ranges::for_each(packages, &PackageInfo::Uninstall);
    EXPECT_EQ(manifest(), before);
    EXPECT_FALSE(hasEngine());
}

TEST_F(EditorUtilsTest, AnswersOnlyInsideTheEditor) {
    struct Controller : Host::Component {};
    Host::Shared<Host::SceneTree>().RegisterScene("Stage", [](Host::Node& node) { node.Add<Controller>(); });
    Write("Assets/Art/icon.png", Host::Bitmap(3, 2).EncodePng());
    // The line break is not part of the guid. The look-up needs the whole guid, so "ab" finds
    // nothing below.
    Write("Assets/Art/icon.png.guid", "abc\n");

    EXPECT_FALSE(EditorUtils::LoadAsset<Host::Bitmap>("abc"));
    // Outside the editor the task is finished at once, so its result can be read without running
    // frames.
    EXPECT_FALSE(EditorUtils::PlayScene<Controller>("Stage").Result());

    EnterEditor();
    EXPECT_EQ(EditorUtils::LoadAsset<Host::Bitmap>("abc").value().width, 3);
    EXPECT_FALSE(EditorUtils::GuidToAssetPath("ab"));
    EXPECT_TRUE(Await(EditorUtils::PlayScene<Controller>("Stage")));
}

} // namespace
} // namespace Vantrel
