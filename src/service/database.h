// The service's SQLite file, in WAL mode so that reads run beside each other, beside a write, and beside the
// operator's commands.
// SQL is always a literal and values are always bound. Failures throw std::runtime_error.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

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

    // Runs `work` as one transaction, all or nothing, on a connection of its own; everything below belongs
    // inside one. Reads run side by side, each on what was last committed when it began; writes take turns.
    template <class Work>
    void transaction(Access access, Work work) {
        std::unique_lock writing(writeMutex_, std::defer_lock);
        if (access == Access::Write) writing.lock();
        const Lease lease(*this);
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
    struct Connection;

    // The transaction's connection, taken from those that are free, for as long as it lives.
    class Lease {
    public:
        explicit Lease(Database& db);
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();

    private:
        Database& db_;
        Connection* previous_;
    };

    Connection& current() const;
    Connection& connect();
    void setUp();
    sqlite3_stmt* prepare(Sql sql);
    int changes() const;
    void rollBack();

    // The connection of this thread's transaction.
    static inline thread_local Connection* leased_ = nullptr;

    std::string file_;
    std::mutex writeMutex_;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<Connection*> free_;
};

} // namespace service
