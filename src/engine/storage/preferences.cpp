#include "engine/storage/preferences.h"

#include "engine/base/log.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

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

// Writes what FlushBeside hands over, one transaction at a time, while the store's owner goes on.
struct Preferences::Writer {
    // By key, the value that was handed over, or none where the key was deleted.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    explicit Writer(Preferences& store) : Thread([this, &store](const std::stop_token& stop) { Work(store, stop); }) {}

    void Work(Preferences& store, const std::stop_token& stop) {
        std::unique_lock lock(Mutex);
        // Once asked to stop, it still writes what waits.
        while (Wake.wait(lock, stop, [&] { return !Waiting.empty(); })) {
            const Changes changes = std::exchange(Waiting, {});
            Busy = true;
            lock.unlock();
            std::optional<std::string> failure;
            try {
                Database::Transaction transaction(*store._database);
                for (const auto& [key, value] : changes)
                    store.Write(key, value ? &*value : nullptr);
                transaction.Commit();
            } catch (const Error& error) {
                failure = error.what();
            }
            lock.lock();
            Busy = false;
            if (failure) {
                Failure = std::move(failure);
                for (const auto& [key, value] : changes)
                    FailedKeys.push_back(key);
            }
            Idle.notify_all();
        }
    }

    std::mutex Mutex;
    std::condition_variable_any Wake;
    std::condition_variable Idle;
    Changes Waiting;
    bool Busy = false;
    // What the last write that failed said, and the keys that it was to write.
    std::optional<std::string> Failure;
    std::vector<std::string> FailedKeys;
    // Last, so that it starts once all the rest is there, and is joined before the rest goes.
    std::jthread Thread;
};

Preferences::Preferences() : Preferences(std::string(InMemory)) {}

Preferences::Preferences(const std::string& path) : _path(path) {
    try {
        Open();
    } catch (const DamagedDatabase& damage) {
        OpenAfterDamage(damage);
    }
}

Preferences::~Preferences() {
    if (!_writer)
        return;
    _writer->Thread.request_stop();
    _writer->Thread.join();
    if (_writer->Failure)
        LogWarning("The last changes to {} were not written: {}", _path, *_writer->Failure);
}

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
    if (_writer) {
        std::unique_lock lock(_writer->Mutex);
        _writer->Idle.wait(lock, [&] { return !_writer->Busy && _writer->Waiting.empty(); });
    }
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
    WaitForWriter();
    if (_changed.empty())
        return;
    Database::Transaction transaction(*_database);
    for (const std::string& key : _changed) {
        const auto entry = _values.find(key);
        Write(key, entry == _values.end() ? nullptr : &entry->second);
    }
    transaction.Commit();
    _changed.clear();
}

void Preferences::FlushBeside() {
    if (_writer) {
        const std::lock_guard lock(_writer->Mutex);
        ThrowWritersFailure();
    }
    if (_changed.empty())
        return;
    if (!_writer)
        _writer = std::make_unique<Writer>(*this);
    {
        const std::lock_guard lock(_writer->Mutex);
        for (const std::string& key : _changed) {
            const auto entry = _values.find(key);
            _writer->Waiting.insert_or_assign(key, entry == _values.end() ? std::nullopt
                                                                          : std::optional<Value>(entry->second));
        }
    }
    _changed.clear();
    _writer->Wake.notify_one();
}

void Preferences::WaitForWriter() {
    if (!_writer)
        return;
    std::unique_lock lock(_writer->Mutex);
    _writer->Idle.wait(lock, [&] { return !_writer->Busy && _writer->Waiting.empty(); });
    ThrowWritersFailure();
}

// With the writer's lock held.
void Preferences::ThrowWritersFailure() {
    if (!_writer->Failure)
        return;
    // Their values stand as they were set since, so they are written as the other changes are.
    for (std::string& key : _writer->FailedKeys)
        _changed.insert(std::move(key));
    _writer->FailedKeys.clear();
    throw Error("{}", *std::exchange(_writer->Failure, std::nullopt));
}

void Preferences::Write(const std::string& key, const Value* value) {
    if (!value) {
        _database->Run("DELETE FROM preferences WHERE key = ?", {key});
        return;
    }
    std::visit([&](const auto& held) { _database->Run(Store, {key, held}); }, *value);
}

} // namespace tillside
