/*
 * Turns XML text into a tree of Elements that know the file and line they came from. ParseXml has
 * pugixml parse the text, then Convert walks the result in the order of the text, while one
 * LineCounter turns offsets into lines. File names sit in one table for the whole process, behind
 * a mutex, so a place carries only a number, which Fail turns back into a name.
 */
#include "engine/scene/element.h"

#include "engine/assets/assets.h"

#include <pugixml.hpp>

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace tillside {
namespace {

// The names of the files that places are in, by number from 1. As with words, places may outlive the application that
// read them, so the names stay for the process.
struct FileNames {
    std::mutex Mutex;
    // A deque, because adding at its end leaves the earlier strings where they are, and the keys
    // of Numbers are views of them.
    std::deque<std::string> Names;
    std::unordered_map<std::string_view, uint32_t> Numbers;
};

FileNames& TheFileNames() {
    // Never deleted, so a place can still be named while statics are destroyed at exit.
    static auto* const names = new FileNames;
    return *names;
}

// Turns offsets, which only ever grow, into places.
class LineCounter {
public:
    LineCounter(std::string_view text, std::string_view fileName)
        : _text(text), _place{SourcePlace::NumberFile(fileName), 1} {}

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
    element.Attributes.reserve(static_cast<size_t>(std::distance(source.attributes_begin(), source.attributes_end())));
    for (const pugi::xml_attribute& attribute : source.attributes()) {
        // pugixml lets a repeated attribute through, and Find would only ever show the first.
        if (element.Find(attribute.name()))
            throw element.Place.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
        // pugixml gives no offsets for attributes, so each takes the place of its element, even
        // when the tag runs over several lines.
        element.Attributes.push_back({attribute.name(), attribute.value(), element.Place});
    }
    element.Children.reserve(static_cast<size_t>(std::distance(source.begin(), source.end())));
    for (const pugi::xml_node& child : source.children()) {
        // By default pugixml drops comments and blank text, so what is left besides elements is
        // text or CDATA.
        if (child.type() != pugi::node_element)
            throw lines.At(child.offset_debug()).Fail("stray text between elements");
        element.Children.push_back(Convert(child, lines));
    }
    return element;
}

} // namespace

uint32_t SourcePlace::NumberFile(std::string_view fileName) {
    FileNames& files = TheFileNames();
    const std::lock_guard lock(files.Mutex);
    if (const auto known = files.Numbers.find(fileName); known != files.Numbers.end())
        return known->second;
    const std::string& kept = files.Names.emplace_back(fileName);
    // Taken after the name was added, so the first file is 1 and 0 stays free for none.
    const auto number = static_cast<uint32_t>(files.Names.size());
    files.Numbers.emplace(kept, number);
    return number;
}

Error SourcePlace::Fail(std::string_view problem) const {
    if (File == 0)
        return Error("{}", problem);
    FileNames& files = TheFileNames();
    const std::lock_guard lock(files.Mutex);
    return Error("{}:{}: {}", files.Names[File - 1], Line, problem);
}

const Attribute* Element::Find(std::string_view name) const {
    const auto attribute =
        std::ranges::find_if(Attributes, [name](const Attribute& each) { return each.Name == name; });
    return attribute == Attributes.end() ? nullptr : &*attribute;
}

std::string_view Element::GetValue(std::string_view name, std::string_view otherwise) const {
    const Attribute* attribute = Find(name);
    // An attribute that is present but empty gives its empty value, not `otherwise`.
    return attribute ? attribute->Value.View() : otherwise;
}

void Element::Trim() {
    // Shrinking may move the lists, so pointers to attributes or children from before the call no
    // longer hold.
    Attributes.shrink_to_fit();
    Children.shrink_to_fit();
    for (Element& child : Children)
        child.Trim();
}

void Element::Set(Attribute attribute) {
    const auto present = std::ranges::find(Attributes, attribute.Name, &Attribute::Name);
    if (present == Attributes.end())
        Attributes.push_back(std::move(attribute));
    else
        *present = std::move(attribute);
}

Element ParseXml(std::string_view text, std::string_view fileName) {
    LineCounter lines(text, fileName);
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
