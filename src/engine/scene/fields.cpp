/*
 * Turns the text of attributes into typed values, and matches an element's attributes and record
 * children to fields by name. A ParseField that can't use its text throws a bare Error, to which
 * Guard adds the attribute and its place. Take and TakeChildren note what they have matched, and
 * CheckAllTaken rejects the rest, so it belongs after the last field has been asked for.
 */
#include "engine/scene/fields.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

#include <algorithm>

namespace tillside {
namespace {

constexpr std::string_view RecordPrefix = "Set.";

// `wanted` completes the message "expected ...", so it is worded as what a correct text would be.
template <class T>
T Require(std::optional<T> value, std::string_view wanted) {
    if (!value)
        throw Error("expected {}", wanted);
    return *value;
}

// `counts` lists the allowed lengths. A bad word and a wrong length give the same message.
std::vector<float> ParseFloats(std::string_view text, std::initializer_list<size_t> counts, std::string_view wanted) {
    std::vector<float> numbers;
    for (const std::string_view word : SplitWords(text))
        numbers.push_back(Require(ParseNumber<float>(word), wanted));
    if (std::ranges::find(counts, numbers.size()) == counts.end())
        throw Error("expected {}", wanted);
    return numbers;
}

// "_fontSize", "FontSize" and "fontSize" are all written fontSize.
std::string_view WrittenName(std::string_view field) {
    return field.starts_with('_') ? field.substr(1) : field;
}

// `field` as WrittenName gives it.
bool Names(std::string_view written, std::string_view field) {
    // Only the first letter may differ in case: "FontSize" matches fontSize, "fontsize" doesn't.
    // The checks for emptiness and size come first, as substr(1) throws on an empty view.
    return !field.empty() && written.size() == field.size() && written.substr(1) == field.substr(1) &&
           EqualsIgnoreCase(written.substr(0, 1), field.substr(0, 1));
}

} // namespace

void ParseField(std::string_view text, bool& value) {
    // Compared exactly, so "True" and "1" are refused.
    if (text != "true" && text != "false")
        throw Error("expected true or false");
    value = text == "true";
}

void ParseField(std::string_view text, int& value) {
    value = Require(ParseNumber<int>(text), "a whole number");
}

void ParseField(std::string_view text, float& value) {
    value = Require(ParseNumber<float>(text), "a number");
}

void ParseField(std::string_view text, double& value) {
    value = Require(ParseNumber<double>(text), "a number");
}

void ParseField(std::string_view text, std::string& value) {
    value = text;
}

void ParseField(std::string_view text, Color& value) {
    value = Require(Color::Parse(text), "#rrggbb or #rrggbbaa");
}

void ParseField(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = ParseFloats(text, {1, 2}, "\"x y\"");
    // A single number is both front and back, so "3" gives 3 for x and y.
    value = {numbers.front(), numbers.back()};
}

void ParseField(std::string_view text, Vec3& value) {
    const std::vector<float> numbers = ParseFloats(text, {2, 3}, "\"x y\" or \"x y z\"");
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

void ParseField(std::string_view text, Rect& value) {
    const std::vector<float> numbers = ParseFloats(text, {4}, "\"minX minY maxX maxY\"");
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void ParseField(std::string_view text, Margins& value) {
    const std::vector<float> numbers = ParseFloats(text, {1, 2, 4}, "one, two or four numbers");
    // The index wraps round: "4" gives 4 on every side, "4 8" gives 4, 8, 4, 8, and four numbers
    // are used as they stand.
    const auto side = [&numbers](size_t index) { return numbers[index % numbers.size()]; };
    value = {side(0), side(1), side(2), side(3)};
}

int ParseEnumField(std::string_view text, const EnumTable& table) {
    return Require(table.ValueOf(text, LetterCase::Ignore), fmt::format("a name of {}", table.GetName()));
}

FieldReader::FieldReader(const Element& element, Node* node) : _element(element), _node(node) {}

const Attribute* FieldReader::Take(std::string_view name) {
    name = WrittenName(name);
    for (const Attribute& attribute : _element.Attributes) {
        if (Names(attribute.Name, name)) {
            // Noted before the test for emptiness: an empty attribute reads as if it were absent,
            // yet CheckAllTaken must still know it. Of two spellings of one field only the first
            // is taken, and the second is reported there.
            _taken.push_back(&attribute);
            return attribute.Value.IsEmpty() ? nullptr : &attribute;
        }
    }
    return nullptr;
}

std::vector<const Element*> FieldReader::TakeChildren(std::string_view name) {
    name = WrittenName(name);
    std::vector<const Element*> children;
    for (const Element& child : _element.Children) {
        // For the field _items, the tag Set.Items matches: the prefix and the underscore go, and
        // the first letter's case is ignored.
        if (child.Tag.View().starts_with(RecordPrefix) && Names(child.Tag.View().substr(RecordPrefix.size()), name)) {
            _taken.push_back(&child);
            children.push_back(&child);
        }
    }
    return children;
}

void FieldReader::CheckAllTaken() const {
    // Parts are told apart by address, so the element's lists must not change between taking and
    // this check.
    const auto isTaken = [this](const void* part) { return std::ranges::find(_taken, part) != _taken.end(); };
    for (const Attribute& attribute : _element.Attributes) {
        if (!isTaken(&attribute))
            throw attribute.Place.Fail(fmt::format("{} has no field \"{}\"", _element.Tag, attribute.Name));
    }
    for (const Element& child : _element.Children) {
        // Children without the prefix are no records and pass unreported.
        if (child.Tag.View().starts_with(RecordPrefix) && !isTaken(&child))
            throw child.Place.Fail(fmt::format("{} has no record field for <{}>", _element.Tag, child.Tag));
    }
}

void FieldReader::Guard(const Attribute& attribute, void* field, void (*parse)(FieldReader&, std::string_view, void*)) {
    try {
        // `field` has lost its type, so it must point at what `parse` expects. A failure then
        // reads like fontSize="big": expected a number, with file and line in front.
        parse(*this, attribute.Value, field);
    } catch (const Error& failure) {
        throw attribute.Place.Fail(fmt::format("{}=\"{}\": {}", attribute.Name, attribute.Value, failure.what()));
    }
}

Node& FieldReader::ResolvePath(std::string_view path) const {
    // The nearest node wins: the search starts at the reader's own node and widens by one parent
    // at a time. Without a node it throws at once.
    for (const Node* from = _node; from; from = from->GetParent()) {
        if (Node* found = from->FindNode(path))
            return *found;
    }
    throw Error("there is no node \"{}\"", path);
}

std::vector<std::string_view> FieldReader::Words(std::string_view text) {
    return SplitWords(text);
}

} // namespace tillside
