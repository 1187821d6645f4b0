#include "service/listener.h"

#include "engine/core/log.h"
#include "service/routes.h"

#include <fmt/core.h>
#include <malloc.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>

namespace service {
namespace {

// Calls are smaller than this, and files and reports larger.
constexpr int kOwnMappingFrom = 128 << 10;
// Files and reports go to a few workers of their own, so that a burst of them leaves the calls' workers free.
// Being few, they also bound how many of their answers are being made at once.
constexpr std::size_t kTransferThreads = 4;

// The accepting thread only hands each connection to the gate, which is quick.
class AtOnce : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override { job(); }
    void shutdown() override {}
};

void describe(int socket, bool isPeer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    const bool isKnown =
        (isPeer ? ::getpeername(socket, generic, &size) : ::getsockname(socket, generic, &size)) == 0 &&
        ::getnameinfo(generic, size, host.data(), host.size(), service.data(), service.size(),
                      NI_NUMERICHOST | NI_NUMERICSERV) == 0;
    ip = isKnown ? host.data() : "";
    port = isKnown ? std::atoi(service.data()) : 0;
}

// The request as it has arrived, and its answer as it is written, which the gate then sends.
class ArrivedRequest : public httplib::Stream {
public:
    explicit ArrivedRequest(const Arrival& arrival) : arrival_(arrival) {}

    using httplib::Stream::write;

    bool is_readable() const override { return read_ < arrival_.bytes.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* into, std::size_t size) override {
        const std::size_t count = std::min(size, arrival_.bytes.size() - read_);
        std::copy_n(arrival_.bytes.data() + read_, count, into);
        read_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        // The gate tells the caller to go on while it awaits the body, which is here by now.
        constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
        if (answer_.empty() && std::string_view(bytes, size) == kGoOn) return static_cast<ssize_t>(size);
        answer_.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        describe(arrival_.socket, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        describe(arrival_.socket, false, ip, port);
    }
    socket_t socket() const override { return arrival_.socket; }

    std::string takeAnswer() { return std::move(answer_); }

private:
    const Arrival& arrival_;
    std::size_t read_ = 0;
    std::string answer_;
};

} // namespace

Listener::Listener(std::size_t threads, std::chrono::milliseconds longest, std::size_t answerRoom,
                   RequestGate::Screen screen)
    : workers_(std::make_unique<httplib::ThreadPool>(threads)),
      transferWorkers_(std::make_unique<httplib::ThreadPool>(kTransferThreads)), answerBudget_(answerRoom) {
    // Bodies and answers of megabytes come and go. Without a fixed threshold the allocator would raise it to
    // their size once one is freed, keep the later ones in its heap, and hold their memory for good.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    gate_.emplace(longest, std::move(screen), [this](Arrival arrival) {
        httplib::ThreadPool& chosen = isTransfer(arrival.path()) ? *transferWorkers_ : *workers_;
        auto arrived = std::make_shared<Arrival>(std::move(arrival));
        chosen.enqueue([this, arrived] { answer(std::move(*arrived)); });
    });
    new_task_queue = [] { return new AtOnce; };
    set_tcp_nodelay(true);
    // The library's default would let a second server share the port unnoticed.
    set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

Listener::~Listener() {
    // The workers finish what they have, and hand its sockets back to the gate, which closes them.
    gate_->stop();
    workers_->shutdown();
    transferWorkers_->shutdown();
    gate_.reset();
}

int Listener::bind(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("the service cannot listen on {}:{}", host, port));
    // The library queues only five connections, and one that is dropped retries a second later.
    ::listen(svr_sock_, SOMAXCONN);
    return bound;
}

bool Listener::process_and_close_socket(socket_t socket) {
    gate_->admit(socket);
    return true;
}

void Listener::answer(Arrival arrival) {
    // A large answer has its room before it is made, so that one that cannot be held is not made at all.
    AnswerBudget::Share share;
    if (const std::size_t largest = largestAnswer(arrival.method(), arrival.path()); largest > 0) {
        std::optional<AnswerBudget::Share> taken = answerBudget_.take(largest);
        if (!taken) {
            gate_->refuse(arrival.socket, kUnavailable);
            return;
        }
        share = std::move(*taken);
    }

    ArrivedRequest request(arrival);
    // The body of a refused request is left unread, so the connection ends with its answer.
    bool hasEnded = true;
    try {
        process_request(request, true, hasEnded, nullptr);
    } catch (const std::exception& failure) {
        engine::log::error(failure.what());
    }
    const int socket = arrival.socket;
    // Its memory goes before the answer waits to be taken.
    arrival = {};
    std::string answer = request.takeAnswer();
    share.shrinkTo(answer.size());
    gate_->answer(socket, std::move(answer), std::move(share));
}

} // namespace service
