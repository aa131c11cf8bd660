/*
 * Parses the member text of an enum into a list of names and numbers, which both lookups then walk
 * in the order of declaration.
 */
#include "engine/data/reflect.h"

#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace tillside {

std::string_view TakeName(std::string_view& names) {
    const size_t comma = names.find(',');
    const std::string_view name = Trim(names.substr(0, comma));
    // The last name leaves an empty list, which is what ends a loop over it.
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    return name;
}

EnumTable::EnumTable(EnumText text) : _name(text.Name) {
    int next = 0;
    // A comma after the last member leaves only blanks, so it adds no member.
    while (!Trim(text.Members).empty()) {
        const std::string_view member = TakeName(text.Members);
        const size_t equals = member.find('=');
        if (equals != std::string_view::npos) {
            const std::optional<int> stated = ParseNumber<int>(member.substr(equals + 1));
            if (!stated)
                throw Error("{}: \"{}\" is not given an integer literal", _name, member);
            next = *stated;
        }
        // Counting goes on from the last stated number: "A = 4, B, C = 1, D" gives 4, 5, 1 and 2.
        _members.push_back({Trim(member.substr(0, equals)), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Member& member : _members) {
        if (member.Value == value)
            return std::string(member.Name);
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, LetterCase letterCase) const {
    for (const Member& member : _members) {
        if (letterCase == LetterCase::Exact ? member.Name == name : EqualsIgnoreCase(member.Name, name))
            return member.Value;
    }
    return std::nullopt;
}

} // namespace tillside
