#include "service/request_gate.h"

#include "engine/core/strings.h"
#include "service/routes.h"
#include "service/wire.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace service {
namespace {

using Clock = std::chrono::steady_clock;

// Longer than the HTTP library takes, which refuses it then.
constexpr std::size_t kLongestHead = 64 << 10;

// What the head says of the request.
struct Head {
    std::size_t size = 0;
    // Of the body that is awaited: none when there is none to wait for, or when the library refuses it
    // unread, as it does one of no plain length or a larger one than any address takes.
    std::size_t bodySize = 0;
    bool expectsContinue = false;
};

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, [](char letter, char lower) {
        return (letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter) == lower;
    });
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<Head> headOf(std::string_view bytes) {
    std::size_t end = bytes.find("\r\n\r\n");
    end = end == std::string_view::npos ? bytes.find("\n\n") : end + 2;
    if (end == std::string_view::npos) {
        if (bytes.size() <= kLongestHead) return std::nullopt;
        return Head{.size = bytes.size()};
    }
    Head head{.size = end + 2};
    std::optional<std::int64_t> length;
    bool isPlain = true;
    for (const std::string_view line : engine::split(bytes.substr(0, end), '\n')) {
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = trimmed(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (equalsIgnoringCase(name, "content-length")) length = engine::parseNumber<std::int64_t>(value);
        if (equalsIgnoringCase(name, "transfer-encoding")) isPlain = false;
        if (equalsIgnoringCase(name, "expect"))
            head.expectsContinue = equalsIgnoringCase(value, "100-continue");
    }
    if (isPlain && length && *length > 0 && *length <= static_cast<std::int64_t>(wire::kLargestFile))
        head.bodySize = static_cast<std::size_t>(*length);
    return head;
}

// For poll(), which takes -1 for no end.
int pollWait(Clock::time_point deadline) {
    if (deadline == Clock::time_point::max()) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

void sendWhatFits(int socket, std::string_view bytes) {
    // A socket that takes no more now is one whose caller has stopped reading.
    (void)::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void refuseAsLate(int socket) {
    const std::string body = refusalBody(kTimedOut);
    sendWhatFits(socket, fmt::format("HTTP/1.1 {} Request Timeout\r\nContent-Type: application/json\r\n"
                                     "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                     kTimedOut, body.size(), body));
    closeConnection(socket);
}

} // namespace

void closeConnection(int socket) {
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

struct RequestGate::Waiting {
    Arrival arrival;
    Clock::time_point deadline;
    bool continued = false;
};

RequestGate::RequestGate(std::chrono::milliseconds longest, Handler handler)
    : longest_(longest), handler_(std::move(handler)), wakeUp_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      buffer_(kReadSize) {
    if (wakeUp_ < 0) throw std::runtime_error("the service cannot wait for requests");
    thread_ = std::jthread([this] { run(); });
}

RequestGate::~RequestGate() {
    {
        const std::scoped_lock lock(admittedMutex_);
        stopping_ = true;
    }
    wake();
    thread_.join();
    for (const auto& waiting : waiting_)
        closeConnection(waiting->arrival.socket);
    for (const int socket : admitted_)
        closeConnection(socket);
    ::close(wakeUp_);
}

void RequestGate::admit(int socket) {
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    {
        const std::scoped_lock lock(admittedMutex_);
        admitted_.push_back(socket);
    }
    wake();
}

void RequestGate::wake() const {
    const std::uint64_t one = 1;
    (void)::write(wakeUp_, &one, sizeof one);
}

void RequestGate::takeAdmitted() {
    std::uint64_t count = 0;
    (void)::read(wakeUp_, &count, sizeof count);
    const std::scoped_lock lock(admittedMutex_);
    for (const int socket : admitted_) {
        auto& waiting = waiting_.emplace_back(std::make_unique<Waiting>());
        waiting->arrival.socket = socket;
        waiting->deadline = Clock::now() + longest_;
    }
    admitted_.clear();
}

void RequestGate::run() {
    std::vector<pollfd> watched;
    for (;;) {
        {
            const std::scoped_lock lock(admittedMutex_);
            if (stopping_) return;
        }
        watched.assign(1, {.fd = wakeUp_, .events = POLLIN, .revents = 0});
        auto soonest = Clock::time_point::max();
        for (const auto& waiting : waiting_) {
            watched.push_back({.fd = waiting->arrival.socket, .events = POLLIN, .revents = 0});
            soonest = std::min(soonest, waiting->deadline);
        }
        ::poll(watched.data(), watched.size(), pollWait(soonest));

        const auto now = Clock::now();
        for (std::size_t index = 0; index < waiting_.size(); ++index) {
            Waiting& waiting = *waiting_[index];
            const bool isWaiting = watched[index + 1].revents == 0 || receive(waiting);
            if (isWaiting && now < waiting.deadline) continue;
            if (isWaiting) refuseAsLate(waiting.arrival.socket);
            waiting_[index].reset();
        }
        std::erase(waiting_, nullptr);
        if (watched[0].revents != 0) takeAdmitted();
    }
}

bool RequestGate::receive(Waiting& waiting) {
    std::string& bytes = waiting.arrival.bytes;
    bool hasEnded = false;
    for (;;) {
        const ssize_t got = ::recv(waiting.arrival.socket, buffer_.data(), buffer_.size(), 0);
        if (got > 0) {
            bytes.append(buffer_.data(), static_cast<std::size_t>(got));
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
            hasEnded = true;
            break;
        } else if (errno != EINTR) {
            break;
        }
    }

    const std::optional<Head> head = headOf(bytes);
    if (head && bytes.size() >= head->size + head->bodySize) {
        handler_(std::move(waiting.arrival));
        return false;
    }
    // The caller has gone, or has closed its side before the request is whole.
    if (hasEnded) {
        closeConnection(waiting.arrival.socket);
        return false;
    }
    if (head && head->expectsContinue && !waiting.continued) {
        sendWhatFits(waiting.arrival.socket, "HTTP/1.1 100 Continue\r\n\r\n");
        waiting.continued = true;
    }
    return true;
}

} // namespace service
