#pragma once

#include "engine/base/object.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tillside {

class Database;
class DamagedDatabase;

// Texts and numbers kept under keys from one run to the next. Changes stay in memory until Flush or FlushBeside.
class Preferences final : public Object {
public:
    // A store that lives in memory only.
    Preferences();
    // A damaged file is set aside as "<path>.damaged-N", and the store starts again from its last copy (KeepCopy), or
    // empty when it has none that is whole. Other failures throw Error.
    explicit Preferences(const std::string& path);
    // Does not flush: only the owner knows whether what was set is a whole save. What FlushBeside handed over is
    // written before it goes.
    ~Preferences() override;

    // A key that is missing, or holds another kind of value, gives the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool HasKey(std::string_view key) const;
    // In alphabetical order.
    std::vector<std::string> GetKeys() const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes all changes or none, after what FlushBeside handed over. On failure it throws Error, and the changes wait
    // for the next flush.
    void Flush();
    // The same on a thread of the store's own, so that the caller doesn't wait for the disk: the changes as they stand
    // now are written whole, after those handed over before. A failure there is thrown by the next Flush or
    // FlushBeside, which then writes nothing, and its changes wait for the flush after that.
    void FlushBeside();

    // Copies what was last flushed to "<path>.previous", to start from should the file be damaged; the copy before
    // stays until this one is whole. It costs a write of the whole store, so it is for rare moments. Throws Error.
    void KeepCopy();
    // Whether the file was damaged at the start and the store comes from the last copy.
    bool WasRestored() const { return _wasRestored; }

private:
    using Value = std::variant<std::string, int, float>;
    struct Writer;

    void Open();
    // From the last copy, or else empty.
    void OpenAfterDamage(const DamagedDatabase& damage);
    void Set(std::string_view key, Value value);
    // None deletes the key.
    void Write(const std::string& key, const Value* value);
    // With the writer idle; throws what it failed with, if it did.
    void WaitForWriter();
    void ThrowWritersFailure();
    template <class T>
    const T* Find(std::string_view key) const;

    std::string _path;
    std::unique_ptr<Database> _database;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string> _changed;
    bool _wasRestored = false;
    // It ends before the database that it writes to.
    std::unique_ptr<Writer> _writer;
};

} // namespace tillside
