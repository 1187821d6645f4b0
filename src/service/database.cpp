/*
 * Runs each transaction on a pooled SQLite connection. transaction() holds a Lease, which points
 * this thread's leased_ at a free or newly opened Connection; query() and run() reach it through
 * current(), and Rows binds and steps one of its cached statements. After COMMIT or ROLLBACK the
 * connection returns to free_, while connections_ owns it until the Database dies; poolMutex_
 * guards both lists.
 */
#include "service/database.h"

#include "service/schema.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>
#include <unordered_map>

namespace service {
namespace {

constexpr int kBusyMilliseconds = 5000;

void check(sqlite3* connection, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(fmt::format("the service's database: {}", sqlite3_errmsg(connection)));
}

// SQLite takes a null pointer for NULL, which an empty view may hold.
const char* nonNull(std::string_view bytes) {
    return bytes.empty() ? "" : bytes.data();
}

} // namespace

// The statement stays cached for the next use of its literal, so it must be reset here. Two live
// Rows of one literal on a connection would share it, so let the first go before making the
// second.
Rows::~Rows() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

bool Rows::next() {
    const int result = sqlite3_step(statement_);
    check(sqlite3_db_handle(statement_), result);
    return result == SQLITE_ROW;
}

std::int64_t Rows::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

// A NULL gives a null pointer and a size of 0, hence an empty string; zero bytes inside a value
// are kept.
std::string Rows::bytes(int column) const {
    const auto* first = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return {first, first + sqlite3_column_bytes(statement_, column)};
}

void Rows::bind(int place, std::int64_t value) {
    check(sqlite3_db_handle(statement_), sqlite3_bind_int64(statement_, place, value));
}

void Rows::bind(int place, std::string_view text) {
    check(sqlite3_db_handle(statement_),
          sqlite3_bind_text64(statement_, place, nonNull(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::bind(int place, Blob blob) {
    check(sqlite3_db_handle(statement_),
          sqlite3_bind_blob64(statement_, place, nonNull(blob.bytes), blob.bytes.size(), SQLITE_TRANSIENT));
}

// Each has its own prepared statements.
struct Database::Connection {
    Connection(const Database& db, const std::string& file) : owner(db) {
        try {
            check(handle, sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr));
            sqlite3_busy_timeout(handle, kBusyMilliseconds);
            execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        } catch (...) {
            // The destructor does not run when the constructor throws, and SQLite can hand out a
            // handle even when opening fails.
            sqlite3_close(handle);
            throw;
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        // sqlite3_close refuses while prepared statements remain, so they go first.
        for (const auto& [sql, statement] : statements)
            sqlite3_finalize(statement);
        sqlite3_close(handle);
    }

    void execute(const char* script) {
        check(handle, sqlite3_exec(handle, script, nullptr, nullptr, nullptr));
    }

    const Database& owner;
    sqlite3* handle = nullptr;
    // Keyed by the literal's address, not its text; equal literals at two addresses are merely
    // prepared twice.
    std::unordered_map<const char*, sqlite3_stmt*> statements;
};

// previous_ is read before leased_ changes, so a transaction on another Database inside this one
// gives the thread its outer connection back when it ends.
Database::Lease::Lease(Database& db) : db_(db), previous_(leased_) {
    const std::scoped_lock lock(db.poolMutex_);
    if (db.free_.empty()) {
        leased_ = &db.connect();
    } else {
        leased_ = db.free_.back();
        db.free_.pop_back();
    }
}

Database::Lease::~Lease() {
    const std::scoped_lock lock(db_.poolMutex_);
    db_.free_.push_back(leased_);
    leased_ = previous_;
}

Database::Database(const std::string& file) : file_(file) {
    // Backups hold custom ids. SQLite gives its side files the mode of this one.
    const int created = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // With O_EXCL an existing file is left as it is. Other failures show when connect() opens the
    // file, which it does without a create flag.
    if (created >= 0) ::close(created);
    setUp();
}

Database::~Database() = default;

Database::Connection& Database::connect() {
    return *connections_.emplace_back(std::make_unique<Connection>(*this, file_));
}

Database::Connection& Database::current() const {
    if (!leased_ || &leased_->owner != this)
        throw std::logic_error("the database is used outside a transaction");
    return *leased_;
}

void Database::setUp() {
    transaction(Access::Write, [this] {
        // BEGIN IMMEDIATE has taken the write lock by now, so of two processes starting together
        // the second sees the version that the first committed.
        const std::int64_t version = integer("PRAGMA user_version");
        if (version > kSchemaVersion)
            throw std::runtime_error("the service's database is of a newer version");
        if (version == kSchemaVersion) return;
        current().execute(kSchema);
        current().execute(fmt::format("PRAGMA user_version = {}", kSchemaVersion).c_str());
    });
}

sqlite3_stmt* Database::prepare(Sql sql) {
    Connection& connection = current();
    sqlite3_stmt*& statement = connection.statements[sql.text];
    if (!statement)
        check(connection.handle, sqlite3_prepare_v2(connection.handle, sql.text, -1, &statement, nullptr));
    return statement;
}

// SQLite counts only INSERT, UPDATE and DELETE, so after any other statement this is still the
// earlier number.
int Database::changes() const {
    return sqlite3_changes(current().handle);
}

// After some failures SQLite has rolled back already, so this one's result says nothing.
void Database::rollBack() {
    sqlite3_exec(current().handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace service
