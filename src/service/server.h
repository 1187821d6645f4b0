// The service over HTTP, on threads of its own, for as long as this lives. It speaks no TLS: anywhere but on
// loopback it belongs behind a proxy that does. It logs its own failures, and never what a request held.
// A request must arrive whole, and its answer be taken, within a time that grows with its size; it holds up
// no other but while its answer is made.
#pragma once

#include "service/secrets.h"

#include <chrono>
#include <memory>
#include <string>

namespace service {

class Database;

class Server {
public:
    struct Options {
        std::string databaseFile;
        AccessValues access;
        std::string host = "127.0.0.1";
        int port = 0; // 0 for any that is free
        std::size_t threads = 4;
        // For a request or an answer of no size; a large one has more.
        std::chrono::milliseconds requestTime = std::chrono::seconds(30);
        // What the backups that are being fetched may hold at once, until they have been taken or dropped.
        // Past it, a fetch is refused for a while.
        std::size_t answerRoom = 96 << 20;
    };

    // Is answering when it returns. Throws std::runtime_error when the database or the address cannot be had.
    explicit Server(const Options& options);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    int port() const;
    // With no slash at its end.
    std::string address() const;
    Database& database();

private:
    class State;
    std::unique_ptr<State> state_;
};

} // namespace service
