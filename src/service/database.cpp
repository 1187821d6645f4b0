#include "service/database.h"

#include "service/schema.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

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

Database::Database(const std::string& file) {
    // Backups hold custom ids. SQLite gives its side files the mode of this one.
    const int created = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (created >= 0) ::close(created);
    try {
        const int opened = sqlite3_open_v2(file.c_str(), &connection_, SQLITE_OPEN_READWRITE, nullptr);
        check(connection_, opened);
        setUp();
    } catch (...) {
        close();
        throw;
    }
}

Database::~Database() {
    close();
}

void Database::setUp() {
    sqlite3_busy_timeout(connection_, kBusyMilliseconds);
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    transaction(Access::Write, [this] {
        const std::int64_t version = integer("PRAGMA user_version");
        if (version > kSchemaVersion)
            throw std::runtime_error("the service's database is of a newer version");
        if (version == kSchemaVersion) return;
        execute(kSchema);
        execute(fmt::format("PRAGMA user_version = {}", kSchemaVersion).c_str());
    });
}

void Database::execute(const char* script) {
    check(connection_, sqlite3_exec(connection_, script, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::prepare(Sql sql) {
    sqlite3_stmt*& statement = statements_[sql.text];
    if (!statement) check(connection_, sqlite3_prepare_v2(connection_, sql.text, -1, &statement, nullptr));
    return statement;
}

int Database::changes() const {
    return sqlite3_changes(connection_);
}

// After some failures SQLite has rolled back already, so this one's result says nothing.
void Database::rollBack() {
    sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::close() {
    for (const auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

} // namespace service
