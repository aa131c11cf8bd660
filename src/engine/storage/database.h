#pragma once

#include "engine/base/error.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tillside {

// The file is not a database, or no longer a whole one.
class DamagedDatabase : public Error {
public:
    using Error::Error;
};

// An SQLite file with a write-ahead log, used by one thread at a time. Every failure throws Error.
class Database {
public:
    using Parameter = std::variant<std::int64_t, double, std::string_view>;
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

    struct Row {
        std::vector<Value> Columns;

        std::int64_t Integer(std::size_t column) const { return std::get<std::int64_t>(Columns.at(column)); }
        const std::string& Text(std::size_t column) const { return std::get<std::string>(Columns.at(column)); }
    };

    // Changes that happen together or, without Commit, not at all.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& _database;
    };

    // Opens or creates the file, checks it, and runs the schema's statements. A damaged file is left untouched.
    Database(std::string path, const char* schema);

    // Runs one statement with its "?" bound in order. The text is a literal: values never become SQL. Each text is
    // compiled once and kept for as long as the file is open.
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
    // What was last committed, as the bytes of a database file of its own.
    std::string Serialize();

private:
    struct Compiled {
        std::string Sql;
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> Statement;
    };

    sqlite3_stmt& Compile(const char* sql);
    void Check(int result) const;

    std::string _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    // Before the connection closes.
    std::vector<Compiled> _compiled;
};

} // namespace tillside
