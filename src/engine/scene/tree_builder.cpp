/*
 * Turns a written-out element tree into nodes and components in three passes. AddNode first makes
 * every node and component, and puts each component aside with a reader of its attributes. Build
 * then has each one read its fields and resolve its references, and calls OnCreated only when all
 * of them have. The components of child nodes are queued before those of their parent, and the
 * later passes keep that order.
 */
#include "engine/scene/tree_builder.h"

#include "engine/base/align.h"

#include <array>

namespace tillside {
namespace {

constexpr std::string_view ComponentPrefix = "Add.";
constexpr std::string_view RecordPrefix = "Set.";

struct Anchors {
    Vec2 Min{0.5f, 0.5f};
    Vec2 Max{0.5f, 0.5f};
};

void ParseField(std::string_view text, Anchors& anchors) {
    static constexpr std::array<std::pair<std::string_view, Anchors>, 7> Stretching{{
        {"fill", {{0, 0}, {1, 1}}},
        {"fillTop", {{0, 1}, {1, 1}}},
        {"fillBottom", {{0, 0}, {1, 0}}},
        {"fillWidth", {{0, 0.5f}, {1, 0.5f}}},
        {"fillLeft", {{0, 0}, {0, 1}}},
        {"fillRight", {{1, 0}, {1, 1}}},
        {"fillHeight", {{0.5f, 0}, {0.5f, 1}}},
    }};
    for (const auto& [name, preset] : Stretching) {
        if (name == text) {
            anchors = preset;
            return;
        }
    }
    Align align{};
    tillside::ParseField(text, align);
    anchors = {Fractions(align), Fractions(align)};
}

void ReadRectangle(Node& node, FieldReader& read) {
    Anchors anchors;
    read("anchor", anchors);
    // The default pivot comes from "anchor" alone: fillTop gives (0.5, 1), and anchorMin or
    // anchorMax does not shift it.
    Vec2 pivot = (anchors.Min + anchors.Max) / 2;
    read("anchorMin", anchors.Min);
    read("anchorMax", anchors.Max);
    read("pivot", pivot);

    Vec3 position;
    Vec2 size;
    Margins margins;
    read("pos", position);
    read("size", size);
    read("width", size.X);
    read("height", size.Y);
    read("margins", margins);
    if (anchors.Min.X != anchors.Max.X) {
        // On a stretched axis the margins decide, and a given width is dropped. Left 10, right 30
        // and a pivot of 0.5 give a size of -40 and move the position by 10 - 20 = -10.
        size.X = -margins.Left - margins.Right;
        position.X += margins.Left + size.X * pivot.X;
    }
    if (anchors.Min.Y != anchors.Max.Y) {
        size.Y = -margins.Bottom - margins.Top;
        position.Y += margins.Bottom + size.Y * pivot.Y;
    }

    node.SetAnchors(anchors.Min, anchors.Max);
    node.SetPivot(pivot);
    node.SetSizeDelta(size);
    node.SetLocalPosition({0, 0, position.Z});
    node.SetAnchoredPosition(position.XY());
}

void ReadTransform(Node& node, FieldReader& read) {
    Vec2 scale{1, 1};
    float rotation = 0;
    read("scale", scale);
    read("rotation", rotation);
    node.SetScale({scale, scale.X == scale.Y ? scale.X : 1});
    node.SetRotation(rotation);
}

} // namespace

void TreeBuilder::Build(Node& root, const Element& element) {
    TreeBuilder builder;
    builder.AddNode(root, element);
    for (auto& [component, reader] : builder._unread) {
        reader("enabled", component->_enabled);
        component->ReadFields(reader);
        reader.CheckAllTaken();
        // All components exist by now, but those further on have not read their fields yet, so a
        // ResolveRefs can't count on them.
        component->ResolveRefs();
    }
    for (const Unread& unread : builder._unread)
        unread.Target->OnCreated();
}

void TreeBuilder::AddNode(Node& node, const Element& element) {
    FieldReader read(element, &node);
    // A pointer, not a copy, so the element has to last for as long as the node uses it.
    node._source = &element;
    read(DefaultName, node._name);
    read("name", node._name);
    read("active", node._activeSelf);
    ReadRectangle(node, read);
    ReadTransform(node, read);

    // The children come before the components, which would otherwise hear of a half-built tree.
    for (const Element& child : element.Children) {
        const std::string_view tag = child.Tag;
        if (!tag.starts_with(ComponentPrefix) && !tag.starts_with(RecordPrefix))
            AddNode(*node._children.emplace_back(std::make_unique<Node>(node.GetScene(), &node, std::string(tag))),
                    child);
    }

    // The node has taken its own attributes by now. A plain Node may have none left; otherwise the
    // rest goes to the component that the tag names.
    if (element.Tag == "Node")
        read.CheckAllTaken();
    else
        AddComponent(node, element.Tag, element.Place, std::move(read));
    for (const Element& child : element.Children) {
        if (child.Tag.View().starts_with(ComponentPrefix))
            AddComponent(node, child.Tag.View().substr(ComponentPrefix.size()), child.Place, FieldReader(child, &node));
    }
}

void TreeBuilder::AddComponent(Node& node, std::string_view className, const SourcePlace& place, FieldReader reader) {
    std::unique_ptr<Component> component = CreateComponent(className);
    if (!component)
        throw place.Fail(fmt::format("there is no template or component \"{}\"", className));
    // The pointer is taken before the move in the next line, which gives the component to the
    // node.
    _unread.push_back({component.get(), std::move(reader)});
    node.Hold(std::move(component));
}

} // namespace tillside
