/*
 * Runs the HTTP listener on a thread of its own, behind a State that also holds the options and
 * the database. Construction opens the database, adds the routes, binds, then listens, and returns
 * once the listener runs or has ended.
 */
#include "service/server.h"

#include "service/database.h"
#include "service/listener.h"
#include "service/routes.h"

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace service {

class Server::State {
public:
    explicit State(const Options& chosen)
        : options(chosen), db(options.databaseFile),
          http_(options.threads, options.requestTime, options.answerRoom,
                [this](const RequestHead& head) { return refusalOfHead(db, head); }) {
        addRoutes(http_, db, options.access);
        // Keeps the port that was bound, so that port() and address() are right even when 0 was
        // asked for.
        options.port = http_.bind(options.host, options.port);
        thread_ = std::jthread([this] {
            http_.listen_after_bind();
            ended_ = true;
        });
        // Until it runs, it would not hear a request to stop. Waiting gives it the processor meanwhile, which
        // a busy machine may not give it otherwise.
        while (!http_.is_running() && !ended_)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // Stopping ends the listening, and thread_, declared last, is then joined before the listener
    // and database it uses are destroyed.
    ~State() { http_.stop(); }

    Options options;
    Database db;

private:
    Listener http_;
    std::atomic<bool> ended_ = false;
    std::jthread thread_;
};

Server::Server(const Options& options) : state_(std::make_unique<State>(options)) {}

Server::~Server() = default;

int Server::port() const {
    return state_->options.port;
}

std::string Server::address() const {
    const std::string& host = state_->options.host;
    const bool isIpv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, port());
}

Database& Server::database() {
    return state_->db;
}

} // namespace service
