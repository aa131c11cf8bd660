#include "engine/scene/element.h"

#include "engine/assets/assets.h"

#include <pugixml.hpp>

#include <algorithm>

namespace tillside {
namespace {

// Turns offsets, which only ever grow, into places.
class LineCounter {
public:
    LineCounter(std::string_view text, std::string fileName)
        : _text(text), _place{std::make_shared<const std::string>(std::move(fileName)), 1} {}

    SourcePlace At(ptrdiff_t offset) {
        for (; _counted < std::min(offset, std::ssize(_text)); ++_counted)
            _place.Line += _text[static_cast<size_t>(_counted)] == '\n' ? 1 : 0;
        return _place;
    }

private:
    std::string_view _text;
    SourcePlace _place;
    ptrdiff_t _counted = 0;
};

Element Convert(const pugi::xml_node& source, LineCounter& lines) {
    Element element{.Tag = source.name(), .Place = lines.At(source.offset_debug())};
    for (const pugi::xml_attribute& attribute : source.attributes()) {
        if (element.Find(attribute.name()))
            throw element.Place.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
        element.Attributes.push_back({attribute.name(), attribute.value(), element.Place});
    }
    for (const pugi::xml_node& child : source.children()) {
        if (child.type() != pugi::node_element)
            throw lines.At(child.offset_debug()).Fail("stray text between elements");
        element.Children.push_back(Convert(child, lines));
    }
    return element;
}

} // namespace

Error SourcePlace::Fail(std::string_view problem) const {
    return File ? Error("{}:{}: {}", *File, Line, problem) : Error("{}", problem);
}

const Attribute* Element::Find(std::string_view name) const {
    const auto attribute = std::ranges::find(Attributes, name, &Attribute::Name);
    return attribute == Attributes.end() ? nullptr : &*attribute;
}

std::string_view Element::GetValue(std::string_view name, std::string_view otherwise) const {
    const Attribute* attribute = Find(name);
    return attribute ? attribute->Value : otherwise;
}

void Element::Set(Attribute attribute) {
    const auto present = std::ranges::find(Attributes, attribute.Name, &Attribute::Name);
    if (present == Attributes.end())
        Attributes.push_back(std::move(attribute));
    else
        *present = std::move(attribute);
}

Element ParseXml(std::string_view text, std::string fileName) {
    LineCounter lines(text, std::move(fileName));
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw lines.At(result.offset).Fail(result.description());
    return Convert(document.document_element(), lines);
}

Element ReadXml(const Asset& asset) {
    return ParseXml(Assets::Current().Read(asset), asset.Path);
}

} // namespace tillside
