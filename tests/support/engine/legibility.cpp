#include "support/engine/legibility.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/clickable.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"

#include <fmt/format.h>

#include <regex>

namespace tillside {
namespace {

// In the canvas's own units, which the kit's sizes use.
constexpr float SmallestText = 34;
constexpr float SmallestTarget = 130;
// Sizes are measured through scaled nodes, so they miss a whole unit by a little.
constexpr float Slack = 0.5f;

float ScaleOf(const Node& node, Vec2 axis) {
    const Affine& toWorld = node.LocalToWorld();
    return (toWorld.Apply(axis) - toWorld.Apply(Vec2{})).Length();
}

// A text key shown as it stands, which is what a missing translation looks like: "SHOP_TITLE", "BOX_3", also behind
// tags such as "<alpha=#65>".
bool IsTextKey(const std::string& text) {
    static const std::regex tag("<[^>]*>");
    static const std::regex key("[A-Z][A-Z0-9]*(_[A-Z0-9.]+)+");
    return std::regex_match(std::regex_replace(text, tag, ""), key);
}

void Inspect(Node& node, std::vector<std::string>& faults) {
    if (!node.IsActive())
        return;
    const Canvas* canvas = node.FindAbove<Canvas>();
    if (canvas && canvas->GetSpace() == CanvasSpace::Screen) {
        const float unit = ScaleOf(canvas->GetNode(), {1, 0});
        if (const auto* target = node.Get<Clickable>(); target && target->IsEnabled()) {
            const Vec2 size = node.GetSize() * Vec2{ScaleOf(node, {1, 0}), ScaleOf(node, {0, 1})} / unit;
            if (std::min(size.X, size.Y) + Slack < SmallestTarget)
                faults.push_back(fmt::format("{} is a target of {:.0f} x {:.0f}", node.GetPath(), size.X, size.Y));
        }
        // A node that is scaled to nothing is on its way in or out.
        auto* text = node.Get<Text>();
        const float scale = ScaleOf(node, {0, 1});
        if (text && text->IsEnabled() && !text->GetText().empty() && scale > 0) {
            const float size = text->GetFittedFontSize() * scale / unit;
            if (size + Slack < SmallestText)
                faults.push_back(fmt::format("{} writes \"{}\" at {:.0f}", node.GetPath(), text->GetText(), size));
            if (IsTextKey(text->GetText()))
                faults.push_back(fmt::format("{} writes the key \"{}\"", node.GetPath(), text->GetText()));
        }
    }
    for (const auto& child : node.GetChildren())
        Inspect(*child, faults);
}

} // namespace

std::vector<std::string> FindIllegible() {
    std::vector<std::string> faults;
    for (const auto& scene : Scenes::Current().GetAll())
        Inspect(scene->GetRoot(), faults);
    return faults;
}

} // namespace tillside
