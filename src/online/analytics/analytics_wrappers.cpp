/*
 * Turns one game event into JSON lines for two log files, each with its own wording. Both wrappers
 * look the event up in Vocabulary: the primary one fills the placeholders of the design text, the
 * secondary one picks named parameters into a map. An in-app purchase is a case apart, with a
 * business line before the design line in the first log and a payment line in the second. Send
 * stamps the time and appends the line, and no state passes between the wrappers.
 */
#include "online/analytics/analytics_wrappers.h"

#include "core/bus/event_args.h"
#include "engine/data/json.h"
#include "engine/data/ordered_map.h"
#include "engine/storage/crypto.h"
#include "online/time/main_time_system.h"

#include <fmt/core.h>

#include <array>

namespace tillside {
namespace {

using Texts = OrderedMap<std::string, std::string>;

constexpr const char* Currency = "USD";
constexpr const char* Shop = "Shop";
// A price parameter of 499 becomes 4.99 in the payment line, while the business line keeps 499.
constexpr float CentsPerUnit = 100;

// The parameters of a purchase.
constexpr size_t TokenParameter = 1;
constexpr size_t PriceParameter = 2;

struct NamedParameter {
    const char* Name = nullptr;
    size_t Index = 0;
};

// One game event in the words of both services. Numbers stand for the event's parameters.
struct Wording {
    GameEvents Event;
    const char* Design;
    const char* Name = nullptr;
    std::array<NamedParameter, 3> Parameters = {};
};

// In a design text {n} is parameter n, and in the parameter list a null name marks an unused slot.
// The InAppPurchased row has no Name, so SecondaryAnalyticsWrapper has to handle that event before
// it looks here.
constexpr Wording Vocabulary[] = {
    {GameEvents::TaskFinished, "task_finished:{0}:{1}", "task_finished", {{{"region", 0}, {"id", 1}}}},
    {GameEvents::CollectCurrency, "add_hard:{2}:{3}", "add_hard", {{{"type", 2}, {"value", 3}}}},
    {GameEvents::SpendCurrency, "spend_hard:{2}:{4}", "spend_hard", {{{"type", 2}, {"value", 3}}}},
    {GameEvents::TutorialStep, "tutorial:{0}:{1}", "tutorial", {{{"region", 0}, {"step_id", 1}}}},
    {GameEvents::LevelStart, "level_start:{0}", "level_start", {{{"id", 0}}}},
    {GameEvents::LevelFinish, "level_finish:{0}:{1}:{2}", "level_finish", {{{"id", 0}, {"time", 1}, {"iteration", 2}}}},
    {GameEvents::OpenBox, "open_box:{0}", "open_box", {{{"id", 0}}}},
    {GameEvents::InAppPurchased, "purchase: {1}"},
    {GameEvents::BuildItem, "item_build:{0}:{1}", "item_build", {{{"region", 0}, {"id", 1}}}},
    {GameEvents::OnlineTime, "time:{0}", "time", {{{"min", 0}}}},
    {GameEvents::LoadingStep, "loading_step:{0}", "loading_step", {{{"name", 0}}}},
    {GameEvents::InAppPurchasedForHard, "purchase:{0}", "purchase", {{{"id", 0}}}},
    {GameEvents::FirstLaunch, "install", "install"},
    {GameEvents::LoadingStepExecution, "load_time:{0}:{1}", "load_time", {{{"name", 0}, {"time", 1}}}},
};

const Wording* FindWording(GameEvents event) {
    for (const Wording& wording : Vocabulary) {
        if (wording.Event == event)
            return &wording;
    }
    return nullptr;
}

std::string ParameterText(GameEvents event, const EventArgs& parameters, size_t index) {
    // The execution time of a loading step is read as a double and rounded to four decimals, so
    // 1.5 gives "1.5000"; other parameters go through as text.
    const bool isDuration = event == GameEvents::LoadingStepExecution && index == 1;
    return isDuration ? fmt::format("{:.4f}", parameters.GetDouble(index)) : parameters.GetString(index);
}

std::string NewTransactionId() {
    // The token is cut into groups of 8, 4, 4, 4 and 12, so a full id needs 32 characters; with
    // fewer than 20 the last substr would throw.
    const std::string digits = SecureRandomToken();
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20, 12));
}

struct Line {
    DateTime time;
    std::string kind;
    Texts values;

    RECORD(time, kind, values)
};

void Send(const AnalyticsLog& service, std::string kind, Texts values = {}) {
    service.Append(ToJson(Line{MainTimeSystem::TimeNow(), std::move(kind), std::move(values)}));
}

} // namespace

void PrimaryAnalyticsWrapper::SendEvent(GameEvents eventType, const EventArgs& parameters) {
    const Wording* wording = FindWording(eventType);
    if (!_started || !wording)
        return;

    const auto text = [&](size_t index) { return ParameterText(eventType, parameters, index); };
    if (eventType == GameEvents::InAppPurchased) {
        Send(_service, "business",
             {{"currency", Currency},
              {"amount", text(PriceParameter)},
              {"item_type", Shop},
              {"item_id", text(TokenParameter)},
              {"cart_type", Shop}});
    }
    // The design text is chosen at run time, so fmt can check it only here: a malformed
    // placeholder or one above {4} throws. Arguments that the text doesn't use are ignored.
    Send(_service, "design",
         {{"event", fmt::format(fmt::runtime(wording->Design), text(0), text(1), text(2), text(3), text(4))}});
}

void SecondaryAnalyticsWrapper::Init() {
    Send(_service, "session");
}

void SecondaryAnalyticsWrapper::SendEvent(GameEvents eventType, const EventArgs& parameters) {
    if (eventType == GameEvents::InAppPurchased) {
        // Kept as a float because fmt prints the shortest text that gives the same float back:
        // 4.99, without a tail of digits.
        const float price = static_cast<float>(parameters.GetInt(PriceParameter)) / CentsPerUnit;
        Send(_service, "payment",
             {{"transaction_id", NewTransactionId()},
              {"price", fmt::format("{}", price)},
              {"product", parameters.GetString(TokenParameter)},
              {"currency", Currency}});
    } else if (const Wording* wording = FindWording(eventType)) {
        Texts values{{"event", wording->Name}};
        for (const auto& [name, index] : wording->Parameters) {
            if (name)
                values[name] = ParameterText(eventType, parameters, index);
        }
        Send(_service, "custom", std::move(values));
    }
}

} // namespace tillside
