#include "service/server.h"

#include "service/database.h"
#include "service/routes.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace service {
namespace {

class Listener : public httplib::Server {
public:
    explicit Listener(std::size_t threads) {
        new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
        set_tcp_nodelay(true);
        // The body of a refused request is left unread, and must not be taken for the next request.
        set_keep_alive_max_count(1);
        // The library's default would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    // Gives the port.
    int bind(const std::string& host, int port) {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound < 0)
            throw std::runtime_error(fmt::format("the service cannot listen on {}:{}", host, port));
        // The library queues only five connections, and one that is dropped retries a second later.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }
};

} // namespace

class Server::State {
public:
    explicit State(const Options& chosen)
        : options(chosen), db(options.databaseFile), http_(options.threads) {
        addRoutes(http_, db, options.access);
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
