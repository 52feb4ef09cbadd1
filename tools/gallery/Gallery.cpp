// Writes a picture of every scene and dialog at three shapes of screen, and contact sheets of the art.
#include "Sheets.h"
#include "game/app/Game.h"
#include "game/content/ui/Layouts.h"
#include "game/content/world/World.h"
#include "game/ui/dialogs/SharedDialogs.h"
#include "game/ui/level/PauseDialog.h"
#include "game/ui/level/ResultDialogs.h"
#include "game/ui/level/ReviveDialog.h"
#include "game/ui/level/StartLevelDialog.h"
#include "game/ui/scenes/LevelScene.h"
#include "game/ui/scenes/Navigation.h"
#include "game/ui/shops/BoosterDialogs.h"
#include "game/ui/shops/ShopDialog.h"
#include "game/ui/shops/ShopGunDialog.h"
#include "game/ui/shops/ShopSkinDialog.h"
#include "game/world/enemies/Enemy.h"
#include "game/world/enemies/EnemyCatalogue.h"
#include "host/app/Pilot.h"
#include "host/scene/Resources.h"
#include "host/scene/SceneTree.h"
#include "runtime/core/EnumNames.h"

#include <fmt/format.h>

namespace {

using namespace App;

// The size is in pixels, and the name ends up in the file names, which keeps the three shapes
// apart in one folder.
struct Shape {
    const char* name;
    int width;
    int height;
};

// Plays one headless game at one shape of screen. The steps share that game's save and its current
// scene, so their order in Run matters: a dialog is drawn over the scene loaded before it, and a
// skin or level that is set stays set until something puts it back.
class Gallery {
public:
    Gallery(std::filesystem::path folder, const Shape& shape)
        : _folder(std::move(folder)),
          _shape(shape),
          _pilot(Install, {.width = shape.width, .height = shape.height, .isHeadless = true}) {}

    // Levels count from 0 here and from 1 in the file names, so SetCurrentLevel(6) means the
    // seventh level. The splash and the tutorial come first, before any scene is loaded by hand.
    void Run() {
        Snap("splash", 0.3f);
        Tutorial();
        Inject<ILevelService>()->SetCurrentLevel(6);
        // Gives 3, 2, 1, 0, 3 and 2 stars to the six levels, so the map shows each rating, none
        // included.
        for (int level = 0; level < 6; ++level) {
            Inject<ILevelService>()->SetStar(level, 3 - level % 4);
        }
        Inject<Vantrel::IStoreManager>()->AddBalance(GoldId, 1250);
        Load(LoadMapScene());
        Snap("map");
        Load(LoadMenuScene());
        Snap("menu");
        Dialogs();
        AfterTheBonus();
        // The last of these leaves its level scene loaded, and SpareControls needs that scene.
        for (const int level : {2, 6, 9, 12, 16, 19, 22, 26, 29, 32, 36, 39}) {
            Level(level);
        }
        SpareControls();
    }

private:
    // The game runs on before the picture is taken, so whatever was just opened or loaded has time
    // to settle. Snap("map") at 16x9 writes map-16x9.png.
    void Snap(std::string_view name, float afterSeconds = 0.6f) {
        _pilot.RunSeconds(afterSeconds);
        Host::Pilot::SavePicture(_folder / fmt::format("{}-{}.png", name, _shape.name));
    }

    // Throws when RunUntil gives up, which ends the whole program through main. Pictures written
    // by then stay in the folder.
    void Await(const std::function<bool()>& condition) {
        if (!_pilot.RunUntil(condition)) {
            throw Host::Error("The game did not get to the next picture");
        }
    }

    // The callers pass a temporary task, which lives until this call returns, so the lambda may
    // hold it by reference.
    void Load(const Task<>& load) {
        Await([&load] { return load.IsDone(); });
    }

    /// The free gold spent: the map at either end, with the wait beside its bonus button, and the shop.
    void AfterTheBonus() {
        auto& countdown = *Inject<ICountdownCoinManager>();
        // Claims as many rewards as MaxTime allows, so that the waiting state is what the map and
        // the shop show next.
        for (int reward = 0; reward < ICountdownCoinManager::MaxTime; ++reward) {
            countdown.EarnReward();
        }
        for (const int level : {8, 39}) {
            Inject<ILevelService>()->SetCurrentLevel(level);
            Load(LoadMapScene());
            Snap(fmt::format("map-wait-{}", level + 1), 1.2f);
        }
        // The variant keeps this picture from replacing the plain shop picture that Dialogs has
        // written.
        Dialog<ShopDialog>({}, "Wait");
        // Puts back the level that Run chose, since the loop above leaves it at 39.
        Inject<ILevelService>()->SetCurrentLevel(6);
    }

    void Tutorial() {
        Await([] { return Host::Pilot::Find("NextStep"); });
        // The button is looked up again before each step, so the number of steps is not fixed
        // here. Each step is pictured before the tap that leaves it, and the loop ends once the
        // button is gone.
        for (int step = 1; Host::Pilot::Find("NextStep"); ++step) {
            Snap(fmt::format("tutorial-{}", step));
            _pilot.Tap("NextStep");
        }
        Snap("level-01");
    }

    // T::Name gives both the layout to load and the file name; the variant is added to the name so
    // that a second picture of the same dialog does not overwrite the first. The current scene
    // must have a node named Canvas. The dialog is destroyed after its picture, or it would lie
    // under the next one.
    template <class T>
    void Dialog(const std::function<void(T&)>& prepare = {}, std::string_view variant = {}) {
        Node& node = Shared<Host::Resources>().Instantiate(DialogPath(T::Name), *Host::Pilot::Find("Canvas"));
        // Preparation comes before Show, so the dialog opens with its content already in place.
        if (prepare) {
            prepare(node.Get<T>());
        }
        // Nothing waits for the task of Show; the frames that Snap runs carry the opening along.
        node.Get<T>().Show().Detach();
        Snap(fmt::format("{}{}", T::Name, variant));
        node.Destroy();
    }

    void Dialogs() {
        Dialog<InfoDialog>([](auto& dialog) { dialog.SetContent("Not enough coin!"); });
        Dialog<FeedbackDialog>();
        Dialog<SettingsDialog>();
        Dialog<NoInternetDialog>();
        Dialog<RateDialog>([](auto& dialog) { dialog.SetStars(4); });
        Dialog<ShopDialog>();
        Dialog<ShopDialog>([](auto& dialog) { dialog.SetSelectedTab(ShopDialog::TabType::BestOffer); }, "Offers");
        Dialog<ShopGunDialog>();
        Dialog<ShopSkinDialog>([](auto& dialog) { dialog.SetSelectedSkin(CharacterSkin::Pilot); });
        Dialog<UnlockNewOutfit>();
        Dialog<BoosterBuyDialog>();
        Dialog<BeginBoosterDialog>(
            [](auto& dialog) { dialog.SetReward({{BoosterType::Heart, 1}, {BoosterType::Shield, 1}}); });
        Dialog<StartLevelDialog>([](auto& dialog) { dialog.SetLevel(6); });
        Dialog<PauseDialog>();
        Dialog<ReviveDialog>([](auto& dialog) { dialog.SetReviveCost(200); });
        Dialog<LevelCompleteDialog>([](auto& dialog) { dialog.SetStar(2); });
        Dialog<LevelFailedDialog>();
        // The hero in these wears what the player has put on.
        auto& skins = *Inject<ICharacterSkinManager>();
        for (const CharacterSkin skin : {CharacterSkin::Pilot, CharacterSkin::Dino}) {
            skins.SetOwned(skin, true);
            skins.SetCurrentSkin(skin);
            Dialog<ReviveDialog>([](auto& dialog) { dialog.SetReviveCost(300); }, Vantrel::EnumName(skin));
            Dialog<LevelCompleteDialog>([](auto& dialog) { dialog.SetStar(3); }, Vantrel::EnumName(skin));
            Dialog<LevelFailedDialog>({}, Vantrel::EnumName(skin));
        }
        // Takes the last skin off again, so that the levels pictured later have the basic hero.
        skins.SetCurrentSkin(CharacterSkin::Basic);
    }

    // Goes through the start dialog as a player would: a second for it to come up, a tap on Play,
    // then time for play to begin. Level 2 is saved as level-03.
    void Level(int level) {
        Load(LoadLevelScene(level));
        _pilot.RunSeconds(1);
        _pilot.Tap("Play");
        _pilot.RunSeconds(2.5f);
        // The key is held during the picture's own delay, so the hero is caught running. It has to
        // be let go afterwards, or he would run on into the boss fight.
        Host::Pilot::SetKey(Host::Key::RightArrow, true);
        Snap(fmt::format("level-{:02}", level + 1), 1.2f);
        Host::Pilot::SetKey(Host::Key::RightArrow, false);
        // The boss skin is empty on a level without a boss, and then there is no second picture.
        if (LevelView& view = Host::Pilot::Find("Level")->Get<LevelView>(); view.EnemyManager().BossSkin()) {
            BossFight(view, level);
        }
    }

    // Places the hero near the boss and waits for her to do something other than move. Needs a
    // boss among the level's enemies, which Level makes sure of by her skin.
    void BossFight(LevelView& view, int level) {
        const auto& enemies = view.EntityManager().FindEntities<Enemy>();
        const Enemy& boss = **std::ranges::find_if(enemies, &Enemy::IsBoss);
        const Vector3 post = boss.GetNode().Position();
        // Before her, or behind her where a wall stands before her.
        const Vector3 before = post - Vector3{7.5f, 0, 0};
        // Looks at the one tile at the spot 7.5 cells to her left. With her at x = 40 that is
        // column 32: if it is empty he stands at 32.5, otherwise at 47.5.
        const bool walled =
            view.MapManager().GetTile(Host::FloorToInt(before.x), Host::FloorToInt(before.y)).has_value();
        view.CharacterManager().SetPosition(walled ? post + Vector3{7.5f, 0, 0} : before);
        const auto& skeleton = *boss.GetNode().FindBelow<Host::Skeleton>();
        const EnemyKind& kind = KindOf(*view.EnemyManager().BossSkin());
        // She is put back on her post at each check, so she cannot walk away from the hero
        // meanwhile. The wait ends when the animation on track 0 is no longer her moving one, and
        // the picture follows 0.95 seconds later, with her free again.
        Await([&] {
            boss.GetNode().SetPosition(post);
            return skeleton.Current(0)->animation->name != kind.move;
        });
        Snap(fmt::format("boss-{}", level + 1), 0.95f);
    }

    // Has to come last: it hides the normal controls and leaves the extra ones on the canvas of
    // the level that Run loaded last.
    void SpareControls() {
        Node& canvas = *Host::Pilot::Find("Canvas");
        Host::Pilot::Find("Hud")->SetActive(false);
        auto& level = Host::Pilot::Find("Level")->Get<LevelView>();
        Content::AddJoystick(canvas);
        Content::AddSelectGunController(canvas, level.CharacterManager().BoosterManager()).ShowHand(BoosterType::Gun2);
        Content::AddTestLayer(canvas, {.map = true});
        Snap("spare-controls", 0.1f);
    }

    std::filesystem::path _folder;
    Shape _shape;
    Host::Pilot _pilot;
};

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 2) {
            throw Host::Error("Usage: brasswick-gallery FOLDER");
        }
        std::filesystem::create_directories(argv[1]);
        // Each gallery is a temporary, so its game is gone before the next shape starts one, and
        // before WriteSheets starts its own.
        for (const Shape& shape : {Shape{"16x9", 1280, 720}, Shape{"4x3", 1024, 768}, Shape{"21x9", 1680, 720}}) {
            Gallery(argv[1], shape).Run();
        }
        WriteSheets(argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
