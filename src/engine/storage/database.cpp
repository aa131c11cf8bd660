#include "engine/storage/database.h"

#include "engine/base/scope_exit.h"

#include <sqlite3.h>

namespace tillside {
namespace {

// With a write-ahead log, "NORMAL" keeps every transaction whole without waiting for the disk inside a frame.
constexpr const char* Settings = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* integer = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&parameter))
        return sqlite3_bind_double(statement, index, *real);
    // A null pointer would be bound as NULL, not as an empty text.
    const auto text = std::get<std::string_view>(parameter);
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
}

// SQLite counts every allocation under a lock of its own, for figures that nothing here reads. It can be told so only
// before it starts, which the first connection does.
void CountNoAllocations() {
    [[maybe_unused]] static const int once = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

} // namespace

Database::Database(std::string path, const char* schema) : _path(std::move(path)), _connection(nullptr, sqlite3_close) {
    CountNoAllocations();
    sqlite3* connection = nullptr;
    // Without a lock around each call: a connection is used by one thread at a time.
    const int opened = sqlite3_open_v2(_path.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    _connection.reset(connection);
    Check(opened);

    // Closing folds the log into the file, which must not happen to a file that turns out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (const std::string verdict = Run("PRAGMA integrity_check(1)").at(0).Text(0); verdict != "ok")
        throw DamagedDatabase("{} is damaged", _path);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    if (sqlite3_db_readonly(connection, "main") == 1)
        throw Error("Cannot write to {}", _path);
    Check(sqlite3_exec(connection, Settings, nullptr, nullptr, nullptr));
    Check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = &Compile(sql);
    // Ready for the next run, and holding no text of this one, however this one ends.
    const ScopeExit rewind([&] {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });

    int index = 0;
    for (const Parameter& parameter : parameters)
        Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.Columns.push_back(ReadColumn(statement, column));
    }
    Check(result);
    return rows;
}

// A handful of texts, each run many times: a list is the quickest to search.
sqlite3_stmt& Database::Compile(const char* sql) {
    for (const Compiled& compiled : _compiled) {
        if (compiled.Sql == sql)
            return *compiled.Statement;
    }
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(_connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return *_compiled.emplace_back(Compiled{sql, {statement, sqlite3_finalize}}).Statement;
}

std::string Database::Serialize() {
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(_connection.get(), "main", &size, 0);
    if (!bytes)
        throw Error("Cannot copy {}: {}", _path, sqlite3_errmsg(_connection.get()));
    const ScopeExit release([&] { sqlite3_free(bytes); });
    return {reinterpret_cast<const char*>(bytes), static_cast<size_t>(size)};
}

void Database::Check(int result) const {
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB)
        throw DamagedDatabase("{} is damaged: {}", _path, sqlite3_errmsg(_connection.get()));
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw Error("Cannot use {}: {}", _path, sqlite3_errmsg(_connection.get()));
}

Database::Transaction::Transaction(Database& database) : _database(database) {
    _database.Run("BEGIN");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    if (const bool stillOpen = sqlite3_get_autocommit(connection) == 0; stillOpen)
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    _database.Run("COMMIT");
}

} // namespace tillside
