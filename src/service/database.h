// The service's SQLite file, in WAL mode so that the operator's commands can run beside a live server.
// SQL is always a literal and values are always bound. Failures throw std::runtime_error.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace service {

struct Blob {
    std::string_view bytes;
};

// A statement that is being run. Call next() before reading each row.
class Rows {
public:
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows();

    bool next();
    std::int64_t integer(int column) const;
    // A text or a blob.
    std::string bytes(int column) const;

private:
    friend class Database;

    template <class... Values>
    explicit Rows(sqlite3_stmt* statement, const Values&... values) : statement_(statement) {
        [[maybe_unused]] int place = 0;
        (bind(++place, values), ...);
    }

    void bind(int place, std::int64_t value);
    void bind(int place, std::string_view text);
    void bind(int place, Blob blob);

    sqlite3_stmt* statement_;
};

class Database {
public:
    // Only a literal converts to this.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    enum class Access { Read, Write };

    // Makes the file and its tables if need be, readable by its owner alone.
    explicit Database(const std::string& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Runs `work` with the database to itself, all or nothing. Everything below belongs inside one.
    template <class Work>
    void transaction(Access access, Work work) {
        const std::scoped_lock lock(mutex_);
        access == Access::Write ? run("BEGIN IMMEDIATE") : run("BEGIN");
        try {
            work();
            run("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

    template <class... Values>
    Rows query(Sql sql, const Values&... values) {
        return Rows(prepare(sql), values...);
    }
    // Gives the number of rows that it changed.
    template <class... Values>
    int run(Sql sql, const Values&... values) {
        query(sql, values...).next();
        return changes();
    }
    // The first column of the first row, or 0.
    template <class... Values>
    std::int64_t integer(Sql sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? rows.integer(0) : 0;
    }

private:
    void setUp();
    void execute(const char* script);
    sqlite3_stmt* prepare(Sql sql);
    int changes() const;
    void rollBack();
    void close();

    std::mutex mutex_;
    sqlite3* connection_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

} // namespace service
