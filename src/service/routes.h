// Connects each address of the wire format to what answers it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace httplib {
class Server;
}

namespace service {

class Database;
struct AccessValues;
struct RequestHead;

inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
// A request that times out before it has arrived whole.
inline constexpr int kTimedOut = 408;
inline constexpr int kTooLarge = 413;
// Past what the large answers may hold at once; the answer says when to ask again.
inline constexpr int kUnavailable = 503;

// Files and reports, whose bodies or answers run to megabytes.
bool isTransfer(std::string_view path);
// The largest body that a request to that path may carry.
std::size_t largestBody(std::string_view path);
// The most that the answer to such a request may hold, when it may be large; 0 when it is a small one.
std::size_t largestAnswer(std::string_view method, std::string_view path);

// The body of a refusal, as every refusal has one: {"code", "error"}, the code being the status.
std::string refusalBody(int status);

// The status that refuses a request from its head alone, before its body is read, or 0: an upload whose token
// opens no account. Quick, as a read waits for no write.
int refusalOfHead(Database& db, const RequestHead& head);

// `db` and `access` must outlive the serving.
void addRoutes(httplib::Server& http, Database& db, const AccessValues& access);

} // namespace service
