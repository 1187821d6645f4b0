// Connects each address of the wire format to what answers it.
#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace service {

class Database;
struct AccessValues;

// A request that times out before it has arrived whole.
inline constexpr int kTimedOut = 408;

// The body of a refusal, as every refusal has one: {"code", "error"}, the code being the status.
std::string refusalBody(int status);

// `db` and `access` must outlive the serving.
void addRoutes(httplib::Server& http, Database& db, const AccessValues& access);

} // namespace service
