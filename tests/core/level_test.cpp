/*
 * Drives level loading, scene start-up, asset labels and resource lookup without a real game loop.
 * The level tests write tiny scene files to a temporary folder, describe them in a balance table
 * of their own, and step frames by hand until a task ends. Loading and unloading leave notes in
 * the shared list, which shows both that they happened and in which order. The resource tests at
 * the end need no levels, only shipped content or a template given as text.
 */
#include "core_fixture.h"

#include "core/balance/balance_config.h"
#include "core/balance/balance_loader.h"
#include "core/balance/game_balance_configs.h"
#include "core/loading/level_system.h"
#include "core/loading/scene_system.h"
#include "core/resources/asset_bundles_system.h"
#include "core/resources/game_resources.h"
#include "core/scene/scene_context.h"
#include "core/scene/scene_root.h"
#include "core/scene/templates_installer.h"
#include "engine/frame/time.h"
#include "engine/frame/wait.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/storage/files.h"

namespace tillside {

namespace {

using testing::ElementsAre;

// Two locations with empty scenes, a third whose scene is missing, and an event.
struct Levels : CoreTest {
    Levels() {
        // Only these two scenes get a file. The third level's row names one that does not exist,
        // which the failure test relies on.
        for (const char* name : {"One", "Two"})
            WriteFileAtomically(folder.PathOf(fmt::format("content/scenes/levels/{}.xml", name)),
                                "<SceneRoot><Add.SceneContext/><Add.TemplatesInstaller/></SceneRoot>");
        AddShippedContent();
        Assets::Current().AddRoot(folder.PathOf("content"));

        configs = &project.Bind<GameBalanceConfigs>(ResourcesBalanceLoader(Assets::Current()));
        // The rows are filled in after this call, and one test changes the table later still, so
        // the configs must go on reading this very object, not a copy.
        configs->SetBalance(table);
        table.LevelConfigs = {{.Id = 1, .SceneName = "One"},
                              {.Id = 2, .SceneName = "Two"},
                              {.Id = 3, .SceneName = "Missing"},
                              {.Id = 100, .SceneName = "Fair", .LevelType = LevelType::Event}};
        project.Bind<SceneSystem>();
        project.Build();
        levels.InitProjectSystem();
        levels.OnLoadedLevel.Add(Note("loaded"));
        levels.OnUnloadedLevel.Add(Note("unloaded"));
    }
    // Unloads the scenes while the containers and the table they were loaded with still exist.
    ~Levels() override { Scenes::Current().UnloadAll(); }

    // Runs up to 100 frames with no time passing and wakes the waiters at both points of each. A
    // task that never ends therefore fails the test instead of hanging it. Taking the result at
    // the end brings out the task's own error, which the tests that expect a throw depend on.
    static void Await(const Task<>& task) {
        for (int frame = 0; frame < 100 && !task.IsDone(); ++frame) {
            Time::BeginFrame(0);
            ResumeWaiters(FramePoint::AfterUpdate);
            ResumeWaiters(FramePoint::End);
        }
        ASSERT_TRUE(task.IsDone());
        task.GetResult();
    }

    TemporaryFolder folder;
    BalanceConfig table;
    GameBalanceConfigs* configs = nullptr;
    LevelSystem& levels = project.Bind<LevelSystem>();
    AssetBundlesSystem& bundles = project.Bind<AssetBundlesSystem>();
};

TEST_F(Levels, TheNextLevelReplacesTheLoadedOne) {
    // Unloading with nothing loaded still notifies, hence the first "unloaded" in the list.
    // Replacing level One by Two later adds only a second "loaded".
    Await(levels.UnloadLevel());
    Await(levels.LoadLevel());
    levels.IncreaseLevel();
    Await(levels.LoadLevel());
    EXPECT_EQ(Scenes::Current().Find("One"), nullptr);
    EXPECT_EQ(levels.GetSceneRoot()->GetScene().GetName(), "Two");

    Await(levels.UnloadLevel());
    EXPECT_EQ(levels.GetSceneRoot(), nullptr);
    EXPECT_THAT(heard, ElementsAre("unloaded", "loaded", "loaded", "unloaded"));
}

TEST_F(Levels, ALevelThatCannotBeLoadedFailsInsteadOfWaiting) {
    // Level 3 has a row but no scene file, and level 4 has no row at all. Level 3 counts as the
    // last one, so the event row with id 100 is left out of that count.
    for (const int levelId : {3, 4}) {
        levels.SetLevel(levelId);
        EXPECT_EQ(levels.IsLastLevel(), levelId == 3);
        EXPECT_THROW(Await(levels.LoadLevel()), Error);
    }
    EXPECT_THROW(Await(levels.LoadLevel("Two and a half")), Error);
    EXPECT_THAT(heard, testing::IsEmpty());
    // A failed load must leave no scene name behind, just as it sends no notification.
    EXPECT_EQ(levels.GetSceneName(), "");
}

struct LevelService final : IInitGameLogic {
    void InitGameLogic() override {}
};

// A view that arrives a frame late, as a level's UI does.
struct LateView final : InitializableContextComponent, IInitGameLogic {
    Task<> Initialize(TemplatesInstaller* installer) override {
        // Binding happens only after this wait, so the view is missing from the scope unless the
        // context awaits the whole task.
        co_await NextFrame();
        installer->AddInstallBindings({this, this});
    }
    void InitGameLogic() override {}

    // Filled from the scope that the installer below binds into, and compared with the resolved
    // service in the test.
    Inject<LevelService> Service{this};
};

struct Installer final : SceneInstaller {
    void InstallBindings(Container& scope) override { scope.Bind<LevelService>(); }
    // Records whether the node was already running when the installer was initialised.
    void Initialize() override { WasAwake = IsRunning(); }

    bool WasAwake = false;
};

TEST_F(Levels, TheContextAwaitsItsViewsAndBindsThemAfterTheSystems) {
    Await(levels.LoadLevel());
    Node& root = *levels.GetSceneRoot();
    LateView& view = root.Add<LateView>();
    const Installer& installer = root.Add<Installer>();

    Await(root.Get<SceneContext>()->Initialize(project));
    EXPECT_TRUE(installer.WasAwake);
    // The order is part of the check: first the system from the project scope, then the service
    // from the installer, and last the late view.
    EXPECT_THAT(root.GetScene().GetScope()->ResolveAll<IInitGameLogic>(),
                ElementsAre(&bundles, view.Service.Get(), &view));
}

TEST_F(Levels, ALabelIsKeptForItsLevelTheOneBeforeAndLaterOnesIfItStaysOn) {
    // With region 3 as the target, "own" and "panels" are wanted at levels 2 and 3, and "lasting"
    // from 2 onwards, including 4.
    table.AssetBundles = {{.TargetRegionId = 3, .Label = "own"},
                          {.TargetRegionId = 3, .IsAssetRequiredOnNextLevels = true, .Label = "lasting"},
                          {.TargetRegionId = 3, .Type = AssetBundleType::UI, .Label = "panels"}};
    // A wide screen loads "panels_PC", but the rows name "panels".
    Screen::SetSize({1920, 1080}, 1);
    for (int levelId = 1; levelId <= 4; ++levelId) {
        levels.SetLevel(levelId);
        EXPECT_EQ(bundles.IsAssetRequiredOnCurrentLevel("own"), levelId == 2 || levelId == 3) << levelId;
        EXPECT_EQ(bundles.IsAssetRequiredOnCurrentLevel("lasting"), levelId >= 2) << levelId;
        EXPECT_EQ(bundles.IsAssetRequiredOnCurrentLevel("panels"), levelId == 2 || levelId == 3) << levelId;
        EXPECT_FALSE(bundles.IsAssetRequiredOnCurrentLevel("panels_PC")) << levelId;
    }
    // The loop has left level 4 set, where only "lasting" is still required, so that is the label
    // that fails to load.
    EXPECT_THROW(Await(bundles.CheckForRequiredAssets()), Error) << "the label has no files";
}

TEST_F(Levels, EveryShippedLabelLoads) {
    // Swaps the fixture's small table for the shipped one. Each label is then checked at its own
    // target level, where it is sure to be required.
    configs->SetDefaultBalance();
    ASSERT_FALSE(configs->DefaultBalance().AssetBundles.empty());
    for (const AssetBundleConfig& bundle : configs->DefaultBalance().AssetBundles) {
        levels.SetLevel(bundle.TargetRegionId);
        EXPECT_NO_THROW(Await(bundles.CheckForRequiredAssets())) << bundle.Label;
    }
}

// Adds nothing to the base; it only gives these tests a suite name of their own.
class Resources : public CoreTest {};

TEST_F(Resources, TheShippedIconsAreFoundByKindAndByBareName) {
    AddShippedContent();
    const GameResources resources;
    // A sprite's name is the bare file name, without folder or extension.
    EXPECT_EQ(resources.GetSprite("icons/soft.png").GetName(), "soft");
    EXPECT_EQ(resources.GetRewardSpriteConfig(GameParamType::Hard)->Sprite1.GetName(), "hard");
    EXPECT_NE(resources.GetRareQualityConfig(Quality::Epic), nullptr);
    // An id or path that matches nothing gives an empty sprite rather than an error.
    EXPECT_FALSE(resources.GetAvatarSprite(-1));
    EXPECT_FALSE(resources.GetSprite(""));
}

TEST_F(Resources, TheDefaultSkinStandsInForWhatIsMissing) {
    // The first skin, "plain", has both sides, while "chef" and the event skin "fair" have only a
    // front. So the back of "fair" falls back to "back", and an unknown skin or an empty event id
    // gets "front".
    const GameResources resources(Templates::Current().FromText(R"(
        <GameResources>
          <Set.characterViewSetups characterId="Character1">
            <Set.characterSkins skin="plain" skeletonFront="front" skeletonBack="back"/>
            <Set.characterSkins skin="chef" skeletonFront="chef_front"/>
            <Set.eventSkins eventSkinId="fair" skeletonFront="fair_front"/>
          </Set.characterViewSetups>
        </GameResources>)"));
    const CharacterViewSetup& setup = *resources.GetCharacterViewSetup(CharacterSkin::Character1);
    EXPECT_EQ(setup.GetSkeletonFrontAsset("chef"), "chef_front");
    EXPECT_EQ(setup.GetSkeletonFrontAsset("unknown"), "front");
    EXPECT_EQ(setup.GetSkeletonFrontAssetEvent("fair"), "fair_front");
    EXPECT_EQ(setup.GetSkeletonFrontAssetEvent(""), "front");
    EXPECT_EQ(setup.GetSkeletonBackAssetEvent("fair"), "back");
    // With no skins there is nothing to fall back on, and the result is empty text.
    EXPECT_EQ(CharacterViewSetup().GetSkeletonBackAsset(), "");
}

} // namespace

} // namespace tillside
