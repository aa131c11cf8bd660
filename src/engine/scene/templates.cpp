/*
 * Writes out templates: it turns the XML of a scene or template into a tree in which uses, slots,
 * conditions and $variables have been resolved, and keeps the result. Get, GetFile and FromText
 * each start an Expander, whose Expand copies the source from the top down and opens another
 * Expander, one level deeper, for a template that is used there. The sources are only read, so
 * each use gets elements of its own. Nothing here is taken out of the two maps, so returned
 * references stay good after the lock is released.
 */
#include "engine/scene/templates.h"

#include "engine/assets/assets.h"
#include "engine/base/app_state.h"
#include "engine/scene/tree_builder.h"

#include <algorithm>
#include <cctype>

namespace tillside {
namespace {

constexpr int DeepestNesting = 40;

const Asset* FindTemplate(std::string_view name) {
    return Assets::Current().FindByName("templates", name, ".xml");
}

// Takes an attribute off an element.
std::optional<std::string> Extract(Element& element, std::string_view name) {
    const auto attribute =
        std::ranges::find_if(element.Attributes, [name](const Attribute& each) { return each.Name == name; });
    if (attribute == element.Attributes.end())
        return std::nullopt;
    // Copied before the erase, which leaves the iterator without its attribute.
    std::string value = attribute->Value.ToString();
    element.Attributes.erase(attribute);
    return value;
}

// Both attributes come off whatever the outcome, so neither is left over as a field. A missing
// "if" keeps the element, while an empty one or "false" leaves it out; any other text, even "0",
// counts as true.
bool PassesConditions(Element& element) {
    const auto isTrue = [](const std::string& value) { return !value.empty() && value != "false"; };
    const bool wanted = isTrue(Extract(element, "if").value_or("true"));
    return !isTrue(Extract(element, "unless").value_or("")) && wanted;
}

bool IsNode(const Element& element) {
    return element.Tag.View().find('.') == std::string_view::npos;
}

// A second <Add.X> only changes fields of the first.
void Adopt(Element& parent, Element child) {
    // A use whose Add.X the root already has overwrites only the attributes that it names: width 1
    // and height 2 there, with height 3 here, end as 1 and 3.
    const auto twin = std::ranges::find(parent.Children, child.Tag, &Element::Tag);
    if (!child.Tag.View().starts_with("Add.") || twin == parent.Children.end()) {
        parent.Children.push_back(std::move(child));
        return;
    }
    for (Attribute& attribute : child.Attributes)
        twin->Set(std::move(attribute));
}

} // namespace

// Writes out the elements of one file, for one use of it.
class Templates::Expander {
public:
    Expander(Templates& templates, std::string_view ownName, int depth)
        : _templates(templates), _ownName(ownName), _depth(depth) {}

    // The holder stands in for a parent, as Expand may add nothing, when a condition fails, or
    // several elements, when the root is a slot.
    Element ExpandRoot(const Element& source) {
        Element holder;
        Expand(source, holder);
        if (holder.Children.size() != 1)
            throw source.Place.Fail("the root element can't be left out");
        return std::move(holder.Children.front());
    }

    // `use` is the element that names the template, itself already written out.
    Element ExpandUse(Element use) {
        if (_depth > DeepestNesting)
            throw use.Place.Fail(fmt::format("the template {} contains itself", use.Tag));
        const Element& file = _templates.GetSource(use.Tag);
        const Element& source = file.Tag == "Template" ? TakeParameters(file, use) : file;
        _given = std::move(use.Children);

        Element root = ExpandRoot(source);
        // The use's attributes come last and win over the root's own. When a template wraps
        // another, the outer one sets its name after the inner one, so the outer name stays.
        root.Set({TreeBuilder::DefaultName, use.Tag.View(), use.Place});
        for (Attribute& attribute : use.Attributes)
            root.Set(std::move(attribute));
        for (Element& child : _given) {
            if (const Attribute* slot = child.Find("slot"))
                throw child.Place.Fail(fmt::format("{} has no slot \"{}\"", use.Tag, slot->Value));
            Adopt(root, std::move(child));
        }
        return root;
    }

private:
    // Moves the parameters from `use` into this expander, and gives the template's root node.
    const Element& TakeParameters(const Element& file, Element& use) {
        // Defaults are set in the order of the file, so one may use a parameter that stands before
        // it.
        for (const Attribute& parameter : file.Attributes)
            _parameters.Set(Substitute(parameter));
        // A template that has the parameter but no styles of its own hands it on to one that it wraps.
        if (!file.Find("style"))
            ApplyStyle(file, Extract(use, "style").value_or(""), use);
        else if (std::ranges::count(file.Children, "Style", &Element::Tag) > 0)
            ApplyStyle(file, use.GetValue("style", file.GetValue("style")), use);
        // Taken after the style has filled the gaps in the use. With a default width of 100 and a
        // style that says 200, a use without a width gets 200, and one that says 300 keeps 300.
        for (const Attribute& parameter : file.Attributes) {
            if (std::optional<std::string> value = Extract(use, parameter.Name))
                _parameters.Set({parameter.Name, std::move(*value), use.Place});
        }

        const auto isRoot = [](const Element& child) { return child.Tag != "Style"; };
        if (std::ranges::count_if(file.Children, isRoot) != 1)
            throw file.Place.Fail("a template needs exactly one root node");
        return *std::ranges::find_if(file.Children, isRoot);
    }

    // A style is a set of attributes that the use is taken to have, unless it gives them itself.
    void ApplyStyle(const Element& file, std::string_view name, Element& use) {
        if (name.empty())
            return;
        const auto style = std::ranges::find_if(file.Children, [name](const Element& child) {
            return child.Tag == "Style" && child.GetValue("name") == name;
        });
        if (style == file.Children.end())
            throw use.Place.Fail(fmt::format("{} has no style \"{}\"", use.Tag, name));
        for (const Attribute& attribute : style->Attributes) {
            if (attribute.Name != "name" && !use.Find(attribute.Name))
                use.Set(Substitute(attribute));
        }
    }

    void Expand(const Element& source, Element& parent) {
        Element element{.Tag = source.Tag, .Place = source.Place};
        element.Attributes.reserve(source.Attributes.size());
        for (const Attribute& attribute : source.Attributes)
            element.Attributes.push_back(Substitute(attribute));
        // Judged after substitution, so that if="$flag" works, and before the children are looked
        // at, so that a part left out can't fail or nest further.
        if (!PassesConditions(element))
            return;
        if (element.Tag == "Slot") {
            FillSlot(element, parent);
            return;
        }
        // The children are written out with this file's parameters, before another template gets
        // them as the content of its use.
        for (const Element& child : source.Children)
            Expand(child, element);

        // Only a node can be a template's use; <Add.…> and <Set.…> never are.
        const bool isNode = IsNode(element);
        const std::string className = isNode ? Extract(element, "class").value_or("") : "";
        // Inside its own file a template's name is left as it is, so a template can wrap the
        // component that it shares its name with.
        if (isNode && element.Tag != _ownName && _templates.Exists(element.Tag)) {
            // The name is viewed in source, since element is moved away in the next line while the
            // inner expander still needs it.
            Expander inner(_templates, source.Tag, _depth + 1);
            element = inner.ExpandUse(std::move(element));
        }
        if (!className.empty()) {
            // The class replaces the tag of the template's root, so the tree builder makes that
            // component, and errors about it point to this element.
            element.Tag = className;
            element.Place = source.Place;
            element.Set({TreeBuilder::DefaultName, className, source.Place});
        }
        parent.Children.push_back(std::move(element));
    }

    // Given an Icon with slot="left", a Label and an Add.X without one, the slot named "left"
    // takes the icon and a nameless slot the label, while Add.X stays in _given for the root. A
    // child goes to the first slot that fits, so their order counts.
    void FillSlot(const Element& slot, Element& parent) {
        std::vector<Element> others;
        for (Element& child : _given) {
            const bool belongs = child.Find("slot") ? child.GetValue("slot") == slot.GetValue("name")
                                                    : IsNode(child) && !slot.Find("name");
            if (!belongs) {
                others.push_back(std::move(child));
                continue;
            }
            Extract(child, "slot");
            // A slot may itself stand in a slot of the template that it is handed to.
            if (const Attribute* onward = slot.Find("slot"))
                child.Set(*onward);
            Adopt(parent, std::move(child));
        }
        _given = std::move(others);
    }

    // With size at 20, "${size}px" gives "20px", while "$sizepx" asks for a parameter called
    // sizepx; "$$" gives one dollar sign. A parameter hides a constant of the same name. Inserted
    // values are not searched again, so a dollar sign in one stays as it is.
    Attribute Substitute(const Attribute& source) const {
        std::string_view rest = source.Value;
        if (rest.find('$') == std::string_view::npos)
            return source;
        Attribute result{source.Name, {}, source.Place};
        std::string value;
        for (size_t dollar = rest.find('$'); dollar != std::string_view::npos; dollar = rest.find('$')) {
            value += rest.substr(0, dollar);
            rest.remove_prefix(dollar + 1);
            if (rest.starts_with('$')) {
                value += '$';
                rest.remove_prefix(1);
                continue;
            }
            const std::string_view name = TakeVariable(rest);
            const Attribute* parameter = _parameters.Find(name);
            const Attribute* given = parameter ? parameter : _templates.GetConstants().Find(name);
            if (!given)
                throw source.Place.Fail(fmt::format("there is no parameter or constant \"{}\"", name));
            value += given->Value.View();
            // A bad value is then reported where it was written.
            if (parameter)
                result.Place = parameter->Place;
        }
        value += rest;
        result.Value = value;
        return result;
    }

    // Takes "name" or "{name}" off the front.
    static std::string_view TakeVariable(std::string_view& text) {
        const bool braced = text.starts_with('{');
        text.remove_prefix(braced ? 1 : 0);
        const auto end = std::ranges::find_if_not(text, [](unsigned char letter) { return std::isalnum(letter) != 0; });
        const std::string_view name(text.begin(), end);
        text.remove_prefix(name.size());
        text.remove_prefix(braced && text.starts_with('}') ? 1 : 0);
        return name;
    }

    Templates& _templates;
    std::string_view _ownName;
    int _depth;
    Element _parameters;
    // The children of the use that no slot has taken yet.
    std::vector<Element> _given;
};

Templates& Templates::Current() {
    return AppState<Templates>();
}

bool Templates::Exists(std::string_view name) const {
    return FindTemplate(name) != nullptr;
}

// Gives what a use without attributes or children would, so the defaults alone. The key's prefix
// keeps templates, files and texts apart in one map. When expansion throws, no result is stored.
const Element& Templates::Get(std::string_view name) {
    const std::lock_guard lock(_mutex);
    const std::string key = "template " + std::string(name);
    if (const auto known = _expanded.find(key); known != _expanded.end())
        return known->second;
    Element expanded = Expander(*this, name, 0).ExpandUse({.Tag = name});
    expanded.Trim();
    return _expanded.emplace(key, std::move(expanded)).first->second;
}

const Element& Templates::GetFile(std::string_view path) {
    const std::lock_guard lock(_mutex);
    const std::string key = "file " + std::string(path);
    if (const auto known = _expanded.find(key); known != _expanded.end())
        return known->second;
    const Element source = ParseXml(Assets::Current().Read(path), path);
    Element expanded = Expander(*this, {}, 0).ExpandRoot(source);
    expanded.Trim();
    return _expanded.emplace(key, std::move(expanded)).first->second;
}

const Element& Templates::FromText(std::string_view xml) {
    const std::lock_guard lock(_mutex);
    Element expanded = Expander(*this, {}, 0).ExpandRoot(ParseXml(xml, "text"));
    expanded.Trim();
    // For a text seen before, emplace keeps the entry that is there, so references from earlier
    // calls stay good.
    return _expanded.emplace("text " + std::string(xml), std::move(expanded)).first->second;
}

std::string_view Templates::GetConstant(std::string_view name) {
    const std::lock_guard lock(_mutex);
    const Attribute* constant = GetConstants().Find(name);
    if (!constant)
        throw Error("There is no constant \"{}\"", name);
    return constant->Value;
}

// Called with the lock held. Entries don't move when the map grows, so an Expander can hold one
// while a nested template adds another.
const Element& Templates::GetSource(std::string_view name) {
    const std::string key(name);
    if (const auto known = _sources.find(key); known != _sources.end())
        return known->second;
    const Asset* asset = FindTemplate(name);
    if (!asset)
        throw Error("There is no template \"{}\"", name);
    return _sources.emplace(key, ReadXml(*asset)).first->second;
}

const Element& Templates::GetConstants() {
    static const Element None;
    // Asked for each parameter that is substituted.
    if (!_constants && Exists("constants"))
        _constants = &GetSource("constants");
    return _constants ? *_constants : None;
}

} // namespace tillside
