#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares an enum class together with its name table. Values are integer literals; two names may share one, and the
// first is then the one that is printed.
//     ENUM(Quality, Common = 1, Rare, Epic);
#define ENUM(Name, ...)                                                                                                \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr ::tillside::EnumText DescribeEnum(Name) {                                               \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }                                                                                                                  \
    static_assert(true)

// Inside a struct: its one field list, which drives its JSON, its sheet columns and its XML attributes.
//     struct Reward { int Id = 0; float Amount = 0; RECORD(Id, Amount) };
#define RECORD(...)                                                                                                    \
    template <class Visitor>                                                                                           \
    void VisitOwnFields(Visitor& visitor) {                                                                            \
        static constexpr auto names = ::tillside::SplitNames<::tillside::CountNames(#__VA_ARGS__)>(#__VA_ARGS__);      \
        ::tillside::VisitNamed(visitor, names, __VA_ARGS__);                                                           \
    }

// The same for a struct that adds fields to a record.
#define RECORD_EXTENDS(Base, ...)                                                                                      \
    template <class Visitor>                                                                                           \
    void VisitOwnFields(Visitor& visitor) {                                                                            \
        Base::VisitOwnFields(visitor);                                                                                 \
        static constexpr auto names = ::tillside::SplitNames<::tillside::CountNames(#__VA_ARGS__)>(#__VA_ARGS__);      \
        ::tillside::VisitNamed(visitor, names, __VA_ARGS__);                                                           \
    }

// The same for a struct whose fields are all those of its bases, in the order given.
#define RECORD_OF_BASES(...)                                                                                           \
    template <class Visitor>                                                                                           \
    void VisitOwnFields(Visitor& visitor) {                                                                            \
        ::tillside::VisitBases<__VA_ARGS__>(*this, visitor);                                                           \
    }

namespace tillside {

template <class... Bases, class Visitor>
void VisitBases(auto& record, Visitor& visitor) {
    (static_cast<Bases&>(record).VisitOwnFields(visitor), ...);
}

// Takes the first name off a list like "Id, Amount".
std::string_view TakeName(std::string_view& names);

template <class Visitor, class... Fields>
void VisitNamed(Visitor& visitor, std::string_view names, Fields&... fields) {
    (visitor(TakeName(names), fields), ...);
}

// A record's names are split as the program is compiled, since its fields are visited at every save and load.
consteval size_t CountNames(std::string_view names) {
    return std::ranges::count(names, ',') + 1;
}

template <size_t Count>
consteval std::array<std::string_view, Count> SplitNames(std::string_view names) {
    constexpr std::string_view Blanks = " \t\r\n";
    std::array<std::string_view, Count> split{};
    for (std::string_view& name : split) {
        const size_t comma = names.find(',');
        name = names.substr(0, comma);
        name.remove_prefix(std::min(name.find_first_not_of(Blanks), name.size()));
        name.remove_suffix(name.size() - (name.find_last_not_of(Blanks) + 1));
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    }
    return split;
}

template <class Visitor, size_t Count, class... Fields>
void VisitNamed(Visitor& visitor, const std::array<std::string_view, Count>& names, Fields&... fields) {
    static_assert(Count == sizeof...(Fields), "A record names each of its fields once");
    size_t index = 0;
    (visitor(names[index++], fields), ...);
}

struct IgnoreFields {
    void operator()(std::string_view, auto&) const {}
};

template <class T>
concept Record = requires(std::remove_const_t<T>& record, IgnoreFields& visitor) { record.VisitOwnFields(visitor); };

// Calls visitor(name, field) for each field, in order. The fields of a const record arrive const.
template <Record T, class Visitor>
void VisitFields(T& record, Visitor&& visitor) {
    if constexpr (std::is_const_v<T>) {
        auto readOnly = [&visitor](std::string_view name, const auto& field) { visitor(name, field); };
        const_cast<std::remove_const_t<T>&>(record).VisitOwnFields(readOnly);
    } else {
        record.VisitOwnFields(visitor);
    }
}

struct EnumText {
    std::string_view Name;
    std::string_view Members;
};

enum class LetterCase { Exact, Ignore };

// The names and numbers of one enum.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int Value = 0;
    };

    explicit EnumTable(EnumText text);

    std::string_view GetName() const { return _name; }
    std::span<const Member> GetMembers() const { return _members; }

    // A value without a name gives its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, LetterCase letterCase = LetterCase::Exact) const;

private:
    std::string_view _name;
    std::vector<Member> _members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(DescribeEnum(E{}));
    return table;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Exact) {
    const std::optional<int> value = EnumTableOf<E>().ValueOf(name, letterCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf<E>().GetMembers())
        values.push_back(static_cast<E>(member.Value));
    return values;
}

} // namespace tillside
