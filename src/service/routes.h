// Connects each address of the wire format to what answers it.
#pragma once

namespace httplib {
class Server;
}

namespace service {

class Database;
struct AccessValues;

// `db` and `access` must outlive the serving.
void addRoutes(httplib::Server& http, Database& db, const AccessValues& access);

} // namespace service
