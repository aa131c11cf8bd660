#include "engine/storage/preferences.h"

#include "engine/base/log.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace tillside {
namespace {

// The value has no declared type, so that SQLite hands back the kind that it was given.
constexpr const char* Schema = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)";
constexpr std::string_view InMemory = ":memory:";
// A key that is stored already keeps its row, and only its value changes: a REPLACE would delete the row, from the
// table and from the index of keys, and insert it anew at the end of both.
constexpr const char* Store =
    "INSERT INTO preferences VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

std::string SetAside(const std::string& path) {
    std::string place;
    int number = 0;
    do
        place = fmt::format("{}.damaged-{}", path, ++number);
    while (FileExists(place));
    // The log goes too: it may hold the latest saves, and must never be replayed into a new store.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (std::rename((path + suffix).c_str(), (place + suffix).c_str()) != 0 && errno != ENOENT)
            throw Error("{} is damaged and cannot be set aside: {}", path, std::strerror(errno));
    }
    return place;
}

std::string CopyPathOf(const std::string& path) {
    return path + ".previous";
}

} // namespace

Preferences::Preferences() : Preferences(std::string(InMemory)) {}

Preferences::Preferences(const std::string& path) : _path(path) {
    try {
        Open();
    } catch (const DamagedDatabase& damage) {
        OpenAfterDamage(damage);
    }
}

Preferences::~Preferences() = default;

void Preferences::Open() {
    _values.clear();
    _database = std::make_unique<Database>(_path, Schema);
    for (Database::Row& row : _database->Run("SELECT key, value FROM preferences")) {
        Value& value = _values[row.Text(0)];
        Database::Value& stored = row.Columns[1];
        if (auto* text = std::get_if<std::string>(&stored))
            value = std::move(*text);
        else if (const auto* integer = std::get_if<std::int64_t>(&stored))
            value = static_cast<int>(*integer);
        else if (const auto* real = std::get_if<double>(&stored))
            value = static_cast<float>(*real);
        else // SQLite stores NaN as NULL.
            value = std::numeric_limits<float>::quiet_NaN();
    }
}

void Preferences::OpenAfterDamage(const DamagedDatabase& damage) {
    _database.reset();
    LogWarning("{}; it is kept as {}", damage.what(), SetAside(_path));
    if (const std::optional<std::string> copy = TryReadFile(CopyPathOf(_path))) {
        WriteFileAtomically(_path, *copy);
        try {
            Open();
            _wasRestored = true;
            LogWarning("{} starts again from its copy", _path);
            return;
        } catch (const DamagedDatabase& alsoDamaged) {
            _database.reset();
            LogWarning("{}; it is kept as {}", alsoDamaged.what(), SetAside(_path));
        }
    }
    Open();
}

void Preferences::KeepCopy() {
    if (_path != InMemory)
        WriteFileAtomically(CopyPathOf(_path), _database->Serialize());
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

std::vector<std::string> Preferences::GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values)
        keys.push_back(key);
    return keys;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    // Compared where it lies, so that a text that is as it was is not copied first.
    if (const auto* held = Find<std::string>(key); held && *held == value)
        return;
    Set(key, std::string(value));
}
void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::Set(std::string_view key, Value value) {
    // Most of a save is as it was a few seconds ago, and need not touch the disk.
    if (const auto entry = _values.find(key); entry != _values.end() && entry->second == value)
        return;
    _changed.emplace(key);
    _values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0)
        _changed.emplace(key);
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : _values)
        _changed.insert(key);
    _values.clear();
}

void Preferences::Flush() {
    if (_changed.empty())
        return;
    Database::Transaction transaction(*_database);
    for (const std::string& key : _changed)
        Write(key);
    transaction.Commit();
    _changed.clear();
}

void Preferences::Write(const std::string& key) {
    const auto entry = _values.find(key);
    if (entry == _values.end()) {
        _database->Run("DELETE FROM preferences WHERE key = ?", {key});
        return;
    }
    std::visit([&](const auto& value) { _database->Run(Store, {key, value}); }, entry->second);
}

} // namespace tillside
