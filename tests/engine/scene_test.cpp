/*
 * Follows scenes from XML text to running components and back to nothing. Text is parsed into
 * elements, templates expand them, Scenes builds the nodes, a scope supplies the services to
 * inject, and Start sets the components running. Probe stands at the centre: its fields show what
 * was read, and the shared journal shows the order of its life. The container, string and word
 * tests at the end of the file's middle part need no scene and work on their objects directly.
 */
#include "engine/assets/assets.h"
#include "engine/base/app_state.h"
#include "engine/container/pool.h"
#include "engine/frame/time.h"
#include "engine/frame/wait.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

#include <gmock/gmock.h>

namespace tillside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Journal : Object {
    std::vector<std::string> Lines;
};

// One entry of Probe's stops: each Set.stops element in the markup adds one, with its minutes
// attribute read into Minutes.
struct Stop {
    int Minutes = 0;
    RECORD(Minutes)
};

// Shows its fields to the tests and writes each step of its life, after its node's name, into the
// journal.
class Probe : public Component {
public:
    std::string Label;
    Color Tint;
    Handle<Probe> Partner;
    std::vector<Stop> Stops;

    // The names given here are the attributes that markup may use; another name, such as "lable",
    // is an error. Tint is read as "color", so that is the name its error messages carry.
    void ReadFields(FieldReader& read) override {
        read("label", Label);
        read("color", Tint);
        read("partner", Partner);
        read("stops", Stops);
    }

private:
    void OnInjected() override { Note("injected"); }
    void OnEnable() override { Note("enabled"); }
    void OnDisable() override { Note("disabled"); }
    void OnDestroy() override { Note("destroyed"); }
    void Note(const std::string& what) {
        if (_journal)
            _journal->Lines.push_back(GetNode().GetName() + " " + what);
    }

    // Optional, because some tests load probes into scenes where no journal is bound; Note then
    // writes nothing.
    InjectOptional<Journal> _journal{this};
};
REGISTER_COMPONENT(Probe);

// Can only be built where its node has Body/Inner below it. The tests use it as a class put in
// place of a template's own, once with that node supplied and once without.
class NeedyProbe final : public Probe {
    Ref<Probe> _inner{this, "Body/Inner"};
};
REGISTER_COMPONENT(NeedyProbe);

class SceneTest : public testing::Test {
protected:
    SceneTest() {
        const std::string content = Assets::DefaultRoots().front();
        Assets::Current().AddRoot(content);
        // Adds the folder "fixtures" that lies beside the first root: for "/x/content" the cut at
        // the last slash gives "/x/fixtures".
        Assets::Current().AddRoot(content.substr(0, content.rfind('/')) + "/fixtures");
    }
    // Runs before the members are destroyed, so probes that are still alive can write their last
    // lines while the journal and the application's states exist.
    ~SceneTest() override { Scenes::Current().UnloadAll(); }

    Scene& Load(std::string_view xml) { return Scenes::Current().Create("Test", Templates::Current().FromText(xml)); }
    Node& Start(std::string_view xml) {
        Scene& scene = Load(xml);
        // The journal must be bound between loading and starting: loading only builds the nodes,
        // and injection needs the scope to be there.
        scene.CreateScope(nullptr).BindInstance(journal);
        scene.Start();
        return scene.GetRoot();
    }

    AppStates application;
    Journal journal;
};

TEST_F(SceneTest, TemplatesTakeParametersStylesAndChildren) {
    const Node& root = Start(R"(
        <Node>
          <FixtureCard name="Plain" partner="Warm"/>
          <FixtureCard name="Warm" style="warm" title="Tea" badge="1" class="NeedyProbe">
            <Set.stops minutes="5"/><Set.stops minutes="7"/>
            <Probe name="Inner"/>
            <Node name="Crown" slot="header"/>
          </FixtureCard>
        </Node>)");
    const Probe& plain = *root.FindNode("Plain")->Get<Probe>();
    const Probe& warm = *root.FindNode("Warm")->Get<NeedyProbe>();
    EXPECT_EQ(plain.Label, "untitled");
    // Warm comes after Plain in the text, so names of partners can't be resolved until the whole
    // scene is built.
    EXPECT_EQ(plain.Partner, &warm);
    EXPECT_FALSE(root.FindNode("Plain/Badge"));
    EXPECT_EQ(warm.Label, "Tea");
    // Both cards use one template. Warm names a style and gives a title and a badge, while Plain
    // keeps the default title and gets no Badge node at all.
    EXPECT_EQ(warm.Tint, Color::FromRgb(0xf2695c));
    EXPECT_EQ(warm.GetNode().GetSize(), (Vec2{300, 100}));
    ASSERT_EQ(warm.Stops.size(), 2U);
    EXPECT_EQ(warm.Stops[1].Minutes, 7);
    EXPECT_TRUE(root.FindNode("Warm/Badge"));
    // The child went into the template's Header because of its slot attribute, though it was
    // written directly inside the card.
    EXPECT_EQ(root.FindNode("Crown")->GetPath(), "Node/Warm/Header/Crown");
}

TEST_F(SceneTest, BadContentIsAnErrorWithFileAndLineAndLeavesNoScene) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Probe", "text:2: "},
        {"<Teapot/>", "text:2: there is no template or component \"Teapot\""},
        {"<Probe lable='x'/>", "text:2: Probe has no field \"lable\""},
        {"<Node pos='left'/>", "text:2: pos=\"left\": expected"},
        {"<Probe color='$mauve'/>", "text:2: there is no parameter or constant \"mauve\""},
        {"<Probe partner='Nobody'/>", "text:2: partner=\"Nobody\": there is no node"},
        {"<FixtureCard tint='red'/>", "text:2: color=\"red\""},
        {"<FixtureCard style='cold'/>", "text:2: FixtureCard has no style \"cold\""},
        {"<FixtureCard><Node slot='foot'/></FixtureCard>", "text:2: FixtureCard has no slot \"foot\""},
        {"<FixtureCard class='NeedyProbe'/>", "text:2: NeedyProbe needs a node \"Body/Inner\""},
    };
    for (const auto& [xml, message] : cases)
        EXPECT_THAT([&] { Load(fmt::format("<Node>\n{}</Node>", xml)); }, ThrowsMessage<Error>(HasSubstr(message)));
    // Each failed load must also have taken its half-built scene away.
    EXPECT_TRUE(Scenes::Current().GetAll().empty());
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    Node& root = Start(R"(
        <Node size="1000 2000">
          <Node name="Bar" anchor="fillTop" height="100" margins="10 0 30 0">
            <Node name="Icon" anchor="right" size="50" pos="-5 0"/>
          </Node>
        </Node>)");
    // The root is centred on the origin, so it spans -500 to 500 across and its top is at 1000.
    // Margins of 10 on the left and 30 on the right give -490 to 470, and a height of 100 reaches
    // down to 900.
    EXPECT_EQ(root.FindNode("Bar")->GetWorldRect(), (Rect{{-490, 900}, {470, 1000}}));
    root.SetSize({600, 1000});
    // Nothing but the root was resized. The bar now ends at 300 - 30 = 270 and spans 400 to 500 in
    // height; the icon's right edge lies 5 inside that, at 265, and its middle at 450.
    EXPECT_EQ(root.FindNode("Icon")->GetWorldRect(), (Rect{{215, 425}, {265, 475}}));
}

TEST_F(SceneTest, ANewParentKeepsEitherPlace) {
    Node& root = Start("<Node><Node name='Far' pos='10 0' scale='2'/><Node name='A' pos='1 1'/><Node name='B' "
                       "pos='1 1'/></Node>");
    Node& far = *root.FindNode("Far");
    root.FindNode("A")->SetParent(far, Keep::LocalPlace);
    root.FindNode("B")->SetParent(far, Keep::WorldPlace);
    // The local place (1, 1) is kept and read through the new parent: 10 + 2 * 1 = 12 and 0 + 2 *
    // 1 = 2.
    EXPECT_EQ(far.FindChild("A")->GetPosition(), Vec3(12, 2));
    EXPECT_EQ(far.FindChild("B")->GetPosition(), Vec3(1, 1));
    // To look the same under a parent of scale 2, B's own scale had to become a half.
    EXPECT_EQ(far.FindChild("B")->GetScale().X, 0.5f);
    // A node can't go under its own child, which would close the tree into a circle.
    EXPECT_THROW(far.SetParent(*far.FindChild("A")), Error);
}

TEST_F(SceneTest, ComponentsAreInjectedBeforeTheyRunAndDestroyedAtTheEndOfTheFrame) {
    Node& root = Start("<Node><Probe name='Awake'/><Probe name='Asleep' active='false'/></Node>");
    // An inactive node's component is injected with the others but not enabled.
    EXPECT_THAT(journal.Lines, ElementsAre("Awake injected", "Asleep injected", "Awake enabled"));

    journal.Lines.clear();
    const Handle<Node> clone = &root.FindNode("Awake")->CloneUnder(root);
    // Only marks the clone. The handle stays valid until DestroyPending, so code later in the same
    // frame can still use the node.
    clone->Destroy();
    EXPECT_TRUE(clone);
    Scenes::Current().DestroyPending();
    EXPECT_FALSE(clone);
    EXPECT_THAT(journal.Lines, ElementsAre("Awake injected", "Awake enabled", "Awake disabled", "Awake destroyed"));
}

// A search finds an interface wherever each class of component keeps it.
struct IRings : virtual Object {
    int Count = 0;
};
struct IChimes : virtual Object {
    int Tone = 0;
};
// Bell has another interface ahead of IRings and Gong has not, so the way from a component to its
// IRings need not be the same in both classes.
class Bell final : public Component, public IChimes, public IRings {};
class Gong final : public Component, public IRings {};
class Drum final : public Component {};

TEST_F(SceneTest, ASearchFindsAnInterfaceWhereverEachClassKeepsIt) {
    Node& root = Start("<Node><Node name='Below'/></Node>");
    Node& below = *root.FindNode("Below");
    Gong& gong = root.Add<Gong>();
    Bell& bell = below.Add<Bell>();
    Drum& drum = below.Add<Drum>();
    Bell& secondBell = below.Add<Bell>();
    // Asked twice, so that the second answer comes from what the first worked out.
    for (int round = 0; round < 2; ++round) {
        // The search starts with the node itself, then goes below it; components of one node come
        // in the order they were added. Get looks at its own node only, hence the null for IChimes
        // on the root.
        EXPECT_THAT(root.FindAllBelow<IRings>(), ElementsAre(&gong, &bell, &secondBell));
        EXPECT_THAT(below.FindAllBelow<IChimes>(), ElementsAre(&bell, &secondBell));
        EXPECT_EQ(below.Get<IRings>(), static_cast<IRings*>(&bell));
        EXPECT_EQ(root.Get<IChimes>(), nullptr);
        EXPECT_EQ(below.FindBelow<Drum>(), &drum);
        EXPECT_EQ(root.FindBelow<Bell>(), &bell);
    }
}

struct IPhase : virtual Object {};

// Egg and Hen need each other, so one of them has to be named before it is defined, and Egg's code
// that looks into Hen has to follow both.
struct Hen;

struct Egg final : IPhase {
    Egg();
    void OnInjected() override;
    Inject<Hen> Mother{this};
    bool MotherKnewMe = false;
};

struct Hen final : IPhase {
    Inject<Egg> Child{this};
};

Egg::Egg() = default;

void Egg::OnInjected() {
    // True only if Hen's own dependency was already filled in when Egg was told of its injection.
    MotherKnewMe = Mother->Child.Get() == this;
}

// Values are kept in place up to 15 letters and on the heap beyond, and every copy and move crosses that line.
TEST(Element, ValuesKeepTheirTextThroughCopiesAndMovesOnEitherSideOfTheInPlaceLength) {
    // The lengths are 0, 1, 15, 16 and 302, and each is assigned over each, so a string has to
    // give up, take or reuse heap memory in every combination.
    const std::string texts[] = {"", "a", std::string(15, 'b'), std::string(16, 'c'), std::string(300, 'd') + "$e"};
    for (const std::string& text : texts) {
        for (const std::string& other : texts) {
            SCOPED_TRACE(fmt::format("{} over {}", text.size(), other.size()));
            const CompactString original(text);
            CompactString copied(other);
            copied = original;
            EXPECT_EQ(copied, text);
            CompactString moved(other);
            moved = std::move(copied);
            EXPECT_EQ(moved, text);
            EXPECT_TRUE(copied.IsEmpty()); // NOLINT(bugprone-use-after-move): a moved string is left empty
            CompactString built(std::move(moved));
            EXPECT_EQ(built.View(), text);
            EXPECT_EQ(fmt::format("<{}>", built), "<" + text + ">");
        }
    }
    CompactString self(texts[4]);
    // The text is on the heap here; an assignment that freed the old text before copying would
    // lose it.
    self = *&self;
    EXPECT_EQ(self, texts[4]);
}

TEST(Element, WordsOfTheSameTextAreOneAndPlacesNameTheirFile) {
    const std::string tag = "Row";
    // The view isn't ended by a zero after "Row", so a word has to go by the length it is given.
    EXPECT_EQ(Word(tag), Word(std::string_view("Rowing").substr(0, 3)));
    EXPECT_NE(Word("Row"), Word("Column"));
    EXPECT_TRUE(Word("").IsEmpty());
    EXPECT_EQ(Word(), Word(""));

    const Element parsed = ParseXml("<Column>\n  <Row gap='2'/>\n</Column>", "rows.xml");
    const Element again = ParseXml("<Row/>", "rows.xml");
    // Two separate parses must give the same word for the same tag, and the same for the file's
    // name.
    EXPECT_EQ(parsed.Children.front().Tag, again.Tag);
    EXPECT_EQ(parsed.Place.File, again.Place.File);
    const Attribute& gap = parsed.Children.front().Attributes.front();
    EXPECT_STREQ(gap.Place.Fail("too wide").what(), "rows.xml:2: too wide");
    EXPECT_STREQ(SourcePlace{}.Fail("nowhere").what(), "nowhere");
}

TEST(Container, WiresCirclesBeforeAnySetUpAndLetsAChildShadowItsParent) {
    Container project;
    Egg& egg = project.Bind<Egg>();
    Hen& hen = project.BindSelf<Hen>();
    project.Build();
    EXPECT_TRUE(egg.MotherKnewMe);

    Container level(&project);
    Hen& levelHen = level.Bind<Hen>();
    level.BindLazy<Journal>();
    level.Build();
    EXPECT_EQ(&level.Resolve<Hen>(), &levelHen);
    EXPECT_EQ(&project.Resolve<Hen>(), &hen);
    // The list holds the parent's Egg and the level's own Hen; the project's Hen isn't in it.
    EXPECT_THAT(level.ResolveAll<IPhase>(), ElementsAre(&egg, &levelHen));
    // A lazy binding isn't made just to fill a list. Resolve makes it on first request and gives
    // the same object again after that, and the parent never sees it.
    EXPECT_TRUE(level.ResolveAll<Journal>().empty());
    EXPECT_EQ(&level.Resolve<Journal>(), &level.Resolve<Journal>());
    EXPECT_FALSE(project.TryResolve<Journal>());
}

TEST(Container, AMissingDependencyNamesBothTypes) {
    Container scope;
    scope.Bind<Egg>();
    EXPECT_THAT([&] { scope.Build(); }, ThrowsMessage<Error>("Egg needs Hen, which is not bound"));
}

TEST_F(SceneTest, APoolGrowsAndTakesAViewBackOnlyOnce) {
    Scene& scene = Load("<Node><Node name='Shelf'/></Node>");
    auto& pool = scene.CreateScope(nullptr).BindSelf<ViewPool<Probe>>(1, "FixtureCard", "Cards");
    scene.Start();
    Probe& first = pool.Spawn(scene.GetRoot().FindNode("Shelf"));
    EXPECT_TRUE(first.IsRunning());
    pool.Despawn(first);
    // If the second return counted, the view would be free twice and the two spawns below would
    // hand out the same one.
    pool.Despawn(first);
    EXPECT_TRUE(pool.IsFree(first));
    EXPECT_EQ(first.GetNode().GetPath(), "Node/Cards/FixtureCard");
    EXPECT_NE(&pool.Spawn(), &pool.Spawn());
    // One of the two spawns reuses the first view and the other has to make a new one.
    EXPECT_EQ(pool.GetTotal(), 2);
}

struct Sleeper : Object {
    Task<> Sleep(int* wakings) {
        // The count goes up after each finished wait, not before it, so it equals the whole
        // seconds slept through.
        for (;; ++*wakings)
            co_await WaitSeconds(1);
    }
};

TEST_F(SceneTest, UnloadingASceneEndsWhatItsServicesStarted) {
    Scene& scene = Load("<Node/>");
    int wakings = 0;
    scene.CreateScope(nullptr).Bind<Sleeper>().Sleep(&wakings);
    scene.Start();
    const auto run = [](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Time has to advance before the waiters are resumed, or they would be judged by the
            // frame before.
            Time::BeginFrame(0.25f);
            ResumeWaiters(FramePoint::AfterUpdate);
            ResumeWaiters(FramePoint::End);
        }
    };
    run(8);
    const Task<> unloading = Scenes::Current().Unload("Test");
    run(8);
    EXPECT_TRUE(unloading.IsDone());
    // Eight frames of 0.25 make 2 seconds and so 2 wakings. The eight frames after the unloading
    // began would have added 2 more had the service's task lived on.
    EXPECT_EQ(wakings, 2);
}

} // namespace
} // namespace tillside
