#pragma once

#include "engine/base/color.h"
#include "engine/data/reflect.h"
#include "engine/scene/element.h"
#include "engine/scene/ref.h"

#include <optional>

// In a component: the members that a template may set, each by its name without the underscore.
//     FIELDS(BaseView, _speed, _exit)         <CarView speed="2.5" exit="Road/End"/>
#define FIELDS(Base, ...)                                                                                              \
    void ReadFields(::tillside::FieldReader& reader) override {                                                        \
        Base::ReadFields(reader);                                                                                      \
        ::tillside::VisitNamed(reader, #__VA_ARGS__, __VA_ARGS__);                                                     \
    }

namespace tillside {

// How an attribute's text becomes a value; each throws Error for a text that doesn't fit. Overload it for a new type.
void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, int& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, double& value);
void ParseField(std::string_view text, std::string& value);
void ParseField(std::string_view text, Color& value);   // "#rrggbb" or "#rrggbbaa"
void ParseField(std::string_view text, Vec2& value);    // "x y", or one number for both
void ParseField(std::string_view text, Vec3& value);    // "x y z" or "x y"
void ParseField(std::string_view text, Rect& value);    // "minX minY maxX maxY"
void ParseField(std::string_view text, Margins& value); // "left top right bottom", "sides ends", or one for all

int ParseEnumField(std::string_view text, const EnumTable& table);
template <NamedEnum E>
void ParseField(std::string_view text, E& value) {
    value = static_cast<E>(ParseEnumField(text, EnumTableOf<E>()));
}

// Fills fields from one element:
//  - a plain value, and a vector of them parted by spaces, from the attribute of its name;
//  - a Handle from an attribute that holds a node's path, looked for below the node and then ever further up;
//  - a record, and a vector of records, from <Set.name .../> children.
class FieldReader {
public:
    // `node` is where paths start; a reader without one can't fill handles.
    explicit FieldReader(const Element& element, Node* node = nullptr);

    template <class T>
    void operator()(std::string_view name, T& field) {
        if constexpr (Record<T>) {
            for (const Element* child : TakeChildren(name))
                ReadRecord(*child, field, _node);
        } else if constexpr (requires {
                                 requires Record<typename T::value_type>;
                                 field.emplace_back();
                             }) {
            for (const Element* child : TakeChildren(name))
                ReadRecord(*child, field.emplace_back(), _node);
        } else if (const Attribute* attribute = Take(name)) {
            Guard(*attribute, &field, [](FieldReader& self, std::string_view text, void* target) {
                self.Parse(text, *static_cast<T*>(target));
            });
        }
    }

    // Marks an attribute as understood. An empty one counts as not given.
    const Attribute* Take(std::string_view name);
    // Throws for an attribute or a <Set.…> that no field took.
    void CheckAllTaken() const;

    template <Record T>
    static void ReadRecord(const Element& element, T& record, Node* node = nullptr) {
        FieldReader reader(element, node);
        VisitFields(record, reader);
        reader.CheckAllTaken();
    }

private:
    std::vector<const Element*> TakeChildren(std::string_view name);
    void Guard(const Attribute& attribute, void* field, void (*parse)(FieldReader&, std::string_view, void*));
    Node& ResolvePath(std::string_view path) const;
    static std::vector<std::string_view> Words(std::string_view text);

    template <class T>
    void Parse(std::string_view text, T& value) {
        ParseField(text, value);
    }
    template <class T>
    void Parse(std::string_view text, std::optional<T>& value) {
        if (!text.empty())
            Parse(text, value.emplace());
    }
    template <class T>
    void Parse(std::string_view text, std::vector<T>& values) {
        values.clear();
        for (const std::string_view word : Words(text))
            Parse(word, values.emplace_back());
    }
    template <class T>
    void Parse(std::string_view path, Handle<T>& handle) {
        handle = path.empty() ? nullptr : PartOf<T>(ResolvePath(path));
        if (!handle && !path.empty())
            throw Error("the node has no {}", TypeName(typeid(T)));
    }

    const Element& _element;
    Node* _node;
    std::vector<const void*> _taken;
};

} // namespace tillside
