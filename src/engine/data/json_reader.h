#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tillside {

// One value inside a JsonDocument. It points to the value it was taken from, so that an Error can say where it stands.
class JsonValue {
public:
    bool IsNull() const;
    bool IsString() const;

    // These throw when the value is of another kind. A number may come as a text, and a text as a number.
    bool AsBool() const;
    int64_t AsInteger(int64_t min, int64_t max) const;
    double AsReal() const;
    std::string AsString() const;

    // Arrays.
    size_t GetItemCount() const;
    JsonValue GetItem(size_t index) const;

    // Objects. Members keep the order of the text.
    size_t GetMemberCount() const;
    JsonValue GetMember(size_t index) const;
    std::optional<JsonValue> FindMember(std::string_view name) const;
    // The name under which this value stands in its object.
    std::string_view GetName() const { return _name; }

    // Throws an Error such as "Tasks[3].Count: expected a number".
    [[noreturn]] void Reject(std::string_view expected) const;

private:
    friend class JsonDocument;
    JsonValue(const nlohmann::ordered_json& value, const JsonValue* parent, std::string_view name, size_t index = 0)
        : _value(&value), _parent(parent), _name(name), _index(index) {}

    std::string GetPath() const;

    const nlohmann::ordered_json* _value;
    const JsonValue* _parent;
    std::string_view _name;
    size_t _index;
};

// A parsed JSON text.
class JsonDocument {
public:
    static constexpr int MaxDepth = 64;

    // Throws Error for a text that is malformed or nested deeper than MaxDepth.
    explicit JsonDocument(std::string_view text);
    ~JsonDocument();

    JsonValue GetRoot() const { return {*_root, nullptr, {}}; }

private:
    std::unique_ptr<nlohmann::ordered_json> _root;
};

} // namespace tillside
