#pragma once

#include "engine/base/object.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tillside {

class Database;

// Texts and numbers kept under keys from one run to the next. Changes stay in memory until Flush.
class Preferences final : public Object {
public:
    // A store that lives in memory only.
    Preferences();
    // A damaged file is set aside as "<path>.damaged-N" and the store starts empty. Other failures throw Error.
    explicit Preferences(const std::string& path);
    // Does not flush: only the owner knows whether what was set is a whole save.
    ~Preferences() override;

    // A key that is missing, or holds another kind of value, gives the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool HasKey(std::string_view key) const;
    // In alphabetical order.
    std::vector<std::string> GetKeys() const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes all changes or none. On failure it throws Error, and the changes wait for the next flush.
    void Flush();

private:
    using Value = std::variant<std::string, int, float>;

    void Open(const std::string& path);
    void Set(std::string_view key, Value value);
    void Write(const std::string& key);
    template <class T>
    const T* Find(std::string_view key) const;

    std::unique_ptr<Database> _database;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string> _changed;
};

} // namespace tillside
