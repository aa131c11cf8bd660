/*
 * Checks how events reach receivers in a project scope and in a level scope beneath it, and how
 * event arguments convert. The fixture puts the analytics receiver in the project and the other
 * two in the level; all of them write to one list, so its order is the order of delivery. The
 * project is built at once, the level only by each test, since events sent before that are queued.
 */
#include "core_fixture.h"

#include "core/bus/app_event_provider.h"

namespace tillside {

namespace {

using testing::ElementsAre;

struct Receiver final : IEventReceiver {
    Receiver(AppEventType type, std::vector<std::string>& heard) : Type(type), Heard(heard) {}

    AppEventType GetReceiverType() const override { return Type; }
    void OnGameEvent(GameEvents, const EventArgs& args) override {
        Heard.push_back(EnumName(Type) + " " + args.GetString(0));
    }

    AppEventType Type;
    std::vector<std::string>& Heard;
};

struct Bus : CoreTest {
    Bus() {
        project.Bind<Receiver>(AppEventType::Analytics, heard);
        project.Build();
        level.Bind<Receiver>(AppEventType::Tutorial, heard);
        level.Bind<Receiver>(AppEventType::Tasks, heard);
    }
    void SendToEach(std::string_view text) {
        for (const AppEventType type : EnumValues<AppEventType>())
            AppEventProvider::TriggerEvent(type, GameEvents::Login, text);
    }

    Container level{&project};
    // Member initialisers run before the constructor's body, so the provider is bound ahead of the
    // level's receivers.
    AppEventProvider& provider = level.Bind<AppEventProvider>();
};

TEST_F(Bus, EventsWaitForTheFirstLevelAndOnlyAnalyticsListensAfterIt) {
    settings.Analytics = settings.Tutorial = true;
    SendToEach("early");
    // Missing from the expected list, since only events for one receiver type wait for the level.
    AppEventProvider::TriggerEvent(GameEvents::Login, "to all, never queued");
    level.Build();
    provider.ResetGameLogic();
    SendToEach("late");
    EXPECT_THAT(heard, ElementsAre("Analytics early", "Tasks early", "Tutorial early", "Analytics late"));
}

TEST_F(Bus, TheSwitchesStopOnlyEventsForOneReceiver) {
    level.Build();
    SendToEach("one");
    AppEventProvider::TriggerEvent(GameEvents::Login, "all");
    // Analytics and Tutorial are switched off by default, so "one" reaches Tasks alone, yet "all"
    // reaches everyone. Tasks comes before Tutorial although it was bound later.
    EXPECT_THAT(heard, ElementsAre("Tasks one", "Analytics all", "Tasks all", "Tutorial all"));
}

TEST(EventArgs, ReadsWhatFitsAndFallsBackOtherwise) {
    auto sender = std::make_unique<ProjectSettings>();
    const EventArgs args = EventArgs::Of(-2.9f, "12", GameParamType::Hard, sender.get());
    EXPECT_EQ(args.GetInt(0), -2);
    EXPECT_EQ(args.GetInt(1), 12);
    EXPECT_EQ(args.GetString(2), "Hard");
    EXPECT_EQ(args.GetEnum<GameParamType>(2), GameParamType::Hard);
    EXPECT_EQ(args.GetEnum<GameEvents>(2), std::nullopt);
    // An object has no integer value, and index 4 lies past the four arguments; both give the
    // fallback.
    EXPECT_EQ(args.GetInt(3, -1), -1);
    EXPECT_EQ(args.GetInt(4, -1), -1);

    EXPECT_EQ(args.GetObject<ProjectSettings>(3), sender.get());
    // The arguments do not keep the object alive, and they notice when it is gone.
    sender.reset();
    EXPECT_EQ(args.GetObject<ProjectSettings>(3), nullptr);
}

} // namespace

} // namespace tillside
