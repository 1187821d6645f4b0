#include "service/request_gate.h"

#include "engine/core/strings.h"
#include "service/routes.h"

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
#include <utility>

namespace service {
namespace {

using Clock = std::chrono::steady_clock;

// Longer than the HTTP library takes, which refuses it then.
constexpr std::size_t kLongestHead = 64 << 10;
// The slowest line that a request or an answer is given time for, in bytes a second beyond the set time.
constexpr std::size_t kLeastRate = 16 << 10;
// How long the rest of a request is taken in and thrown away once it has been answered. Closing with it
// unread would reset the connection, and could cost the caller the answer.
constexpr std::chrono::milliseconds kLinger(2000);
// A larger answer is sent through a send buffer of this size, so that one that is not taken is held once,
// here, and not a second time by the kernel. It still carries a megabyte a second over a line of 100 ms.
constexpr int kLargeAnswerBuffer = 128 << 10;
// When a refusal for want of room says to ask again, in seconds: by then answers that are taken at an
// ordinary pace have gone.
constexpr int kRetryAfter = 10;
// How much of that is thrown away a turn. Far less than a request's piece: callers that go on sending what
// nobody reads are many, and each piece read lets the caller's machine send more, at this thread's cost.
constexpr std::size_t kLingerPiece = 4 << 10;

// What the head says of the request.
struct Head {
    std::size_t size = 0;
    // Of the body that is awaited: none when there is none to wait for, or when the library refuses it
    // unread, as it does one of no plain length.
    std::size_t bodySize = 0;
    bool expectsContinue = false;
    // The status that refuses it at once, or 0.
    int refusal = 0;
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

// The method and the path, without its query, of the request line "METHOD TARGET VERSION".
std::pair<std::string_view, std::string_view> methodAndPathOf(std::string_view requestLine) {
    const auto start = requestLine.find(' ');
    if (start == std::string_view::npos) return {};
    const std::string_view target = requestLine.substr(start + 1);
    return {requestLine.substr(0, start), target.substr(0, std::min(target.find(' '), target.find('?')))};
}

// Whether a line of these ends in a line feed alone.
bool hasBareLineFeed(std::string_view lines) {
    for (auto feed = lines.find('\n'); feed != std::string_view::npos; feed = lines.find('\n', feed + 1))
        if (feed == 0 || lines[feed - 1] != '\r') return true;
    return false;
}

std::optional<Head> headOf(std::string_view bytes, const RequestGate::Screen& screen) {
    const std::size_t end = bytes.find("\r\n\r\n");
    // The HTTP library ends lines only at CR LF, and would go on reading the head into the body.
    if (hasBareLineFeed(bytes.substr(0, end == std::string_view::npos ? end : end + 4)))
        return Head{.size = bytes.size(), .refusal = kBadRequest};
    if (end == std::string_view::npos) {
        if (bytes.size() <= kLongestHead) return std::nullopt;
        return Head{.size = bytes.size()};
    }
    Head head{.size = end + 4};
    std::optional<std::int64_t> length;
    int lengths = 0;
    bool isPlain = true;
    std::string_view authorization;
    const std::vector<std::string_view> lines = engine::split(bytes.substr(0, end), '\n');
    for (const std::string_view line : lines) {
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = trimmed(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (equalsIgnoringCase(name, "content-length")) {
            // A list of lengths is as many headers.
            lengths += 1 + static_cast<int>(std::ranges::count(value, ','));
            length = engine::parseNumber<std::int64_t>(value);
        }
        if (equalsIgnoringCase(name, "transfer-encoding")) isPlain = false;
        if (equalsIgnoringCase(name, "expect"))
            head.expectsContinue = equalsIgnoringCase(value, "100-continue");
        if (equalsIgnoringCase(name, "authorization") && authorization.empty()) authorization = value;
    }
    const auto [method, path] = methodAndPathOf(lines.front());
    // Two readers of such a request could each take it for another one.
    if (lengths > 1 || (lengths == 1 && !isPlain)) {
        head.refusal = kBadRequest;
    } else if (isPlain && length && *length > 0) {
        if (static_cast<std::uint64_t>(*length) > largestBody(path))
            head.refusal = kTooLarge;
        else
            head.bodySize = static_cast<std::size_t>(*length);
    }
    if (head.refusal == 0 && screen)
        head.refusal = screen({.method = method, .path = path, .authorization = authorization});
    return head;
}

std::string refusalOf(int status) {
    const std::string body = refusalBody(status);
    const char* reason = status == kTimedOut       ? "Request Timeout"
                         : status == kTooLarge     ? "Payload Too Large"
                         : status == kUnavailable  ? "Service Unavailable"
                         : status == kUnauthorized ? "Unauthorized"
                                                   : "Bad Request";
    const std::string retry = status == kUnavailable ? fmt::format("Retry-After: {}\r\n", kRetryAfter) : "";
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
                       "{}Connection: close\r\n\r\n{}",
                       status, reason, body.size(), retry, body);
}

// For poll(), which takes -1 for no end.
int pollWait(Clock::time_point deadline) {
    if (deadline == Clock::time_point::max()) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

bool isRetry(ssize_t result) {
    return result < 0 && errno == EINTR;
}

bool isAllForNow(ssize_t result) {
    return result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

} // namespace

std::string_view Arrival::method() const {
    return methodAndPathOf(std::string_view(bytes).substr(0, bytes.find('\n'))).first;
}

std::string_view Arrival::path() const {
    return methodAndPathOf(std::string_view(bytes).substr(0, bytes.find('\n'))).second;
}

std::chrono::milliseconds timeToCarry(std::chrono::milliseconds longest, std::size_t bytes) {
    return longest + std::chrono::milliseconds(bytes * 1000 / kLeastRate);
}

struct RequestGate::Connection {
    enum class Stage {
        Arriving,
        Answering,
        // The answer has gone; what the caller still sends is thrown away until it closes.
        Closing,
    };

    explicit Connection(int socket) : socket(socket) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        if (socket >= 0) ::close(socket);
    }

    // Whether it is still held.
    bool close() {
        ::close(socket);
        socket = -1;
        return false;
    }

    void answerWith(std::string answer, std::chrono::milliseconds longest, AnswerBudget::Share held = {}) {
        stage = Stage::Answering;
        deadline = Clock::now() + timeToCarry(longest, answer.size());
        if (answer.size() > static_cast<std::size_t>(kLargeAnswerBuffer))
            ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kLargeAnswerBuffer, sizeof kLargeAnswerBuffer);
        bytes = std::move(answer);
        sent = 0;
        share = std::move(held);
    }

    bool send() {
        while (sent < bytes.size()) {
            const ssize_t count =
                ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (isAllForNow(count)) return true;
            if (count <= 0 && !isRetry(count)) return close();
            sent += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        }
        std::string().swap(bytes);
        share = {};
        ::shutdown(socket, SHUT_WR);
        stage = Stage::Closing;
        deadline = Clock::now() + kLinger;
        return true;
    }

    // A piece a turn, as a request is read.
    bool drain() {
        // For TCP, a truncating read throws the bytes away.
        const ssize_t count = ::recv(socket, nullptr, kLingerPiece, MSG_TRUNC | MSG_DONTWAIT);
        return count > 0 || isAllForNow(count) || isRetry(count) || close();
    }

    int socket;
    Stage stage = Stage::Arriving;
    // What has arrived, or the answer.
    std::string bytes;
    std::size_t sent = 0;
    // Of the budget, for as long as the answer is held.
    AnswerBudget::Share share;
    std::optional<Head> head;
    Clock::time_point admitted = Clock::now();
    Clock::time_point deadline;
    bool continued = false;
};

RequestGate::RequestGate(std::chrono::milliseconds longest, Screen screen, Handler handler)
    : longest_(longest), screen_(std::move(screen)), handler_(std::move(handler)),
      wakeUp_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), buffer_(kReadSize) {
    if (wakeUp_ < 0) throw std::runtime_error("the service cannot wait for requests");
    thread_ = std::jthread([this] { run(); });
}

RequestGate::~RequestGate() {
    stop();
    ::close(wakeUp_);
}

void RequestGate::stop() {
    {
        const std::scoped_lock lock(handedInMutex_);
        stopping_ = true;
    }
    wake();
    if (thread_.joinable()) thread_.join();
}

void RequestGate::admit(int socket) {
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    auto connection = std::make_unique<Connection>(socket);
    connection->deadline = connection->admitted + longest_;
    handIn(std::move(connection));
}

void RequestGate::answer(int socket, std::string bytes, AnswerBudget::Share share) {
    auto connection = std::make_unique<Connection>(socket);
    connection->answerWith(std::move(bytes), longest_, std::move(share));
    // Most answers fit in the socket at once, and need not wait for the gate's thread.
    if (connection->send()) handIn(std::move(connection));
}

void RequestGate::refuse(int socket, int status) {
    answer(socket, refusalOf(status));
}

void RequestGate::handIn(std::unique_ptr<Connection> connection) {
    {
        const std::scoped_lock lock(handedInMutex_);
        handedIn_.push_back(std::move(connection));
    }
    wake();
}

void RequestGate::wake() const {
    const std::uint64_t one = 1;
    (void)::write(wakeUp_, &one, sizeof one);
}

void RequestGate::takeHandedIn() {
    std::uint64_t count = 0;
    (void)::read(wakeUp_, &count, sizeof count);
    const std::scoped_lock lock(handedInMutex_);
    std::ranges::move(handedIn_, std::back_inserter(held_));
    handedIn_.clear();
}

void RequestGate::run() {
    std::vector<pollfd> watched;
    for (;;) {
        {
            const std::scoped_lock lock(handedInMutex_);
            if (stopping_) return;
        }
        // Those that came during the last turn are watched in this one.
        takeHandedIn();
        watched.assign(1, {.fd = wakeUp_, .events = POLLIN, .revents = 0});
        auto soonest = Clock::time_point::max();
        for (const auto& connection : held_) {
            const short events = connection->stage == Connection::Stage::Answering ? POLLOUT
                                 : connection->stage == Connection::Stage::Closing ? POLLIN | POLLRDHUP
                                                                                   : POLLIN;
            watched.push_back({.fd = connection->socket, .events = events, .revents = 0});
            soonest = std::min(soonest, connection->deadline);
        }
        ::poll(watched.data(), watched.size(), pollWait(soonest));

        for (std::size_t index = 0; index < held_.size(); ++index) {
            Connection& connection = *held_[index];
            const short happened = watched[index + 1].revents;
            bool isHeld = happened == 0 || serve(connection, happened);
            if (isHeld && Clock::now() >= connection.deadline) isHeld = expire(connection);
            if (!isHeld) held_[index].reset();
        }
        std::erase(held_, nullptr);
    }
}

bool RequestGate::serve(Connection& connection, short happened) {
    switch (connection.stage) {
    case Connection::Stage::Arriving: return receive(connection);
    case Connection::Stage::Answering: return connection.send();
    // Once the caller has sent all that it will, nothing is left to wait for, however much of it is unread.
    case Connection::Stage::Closing: return (happened & POLLRDHUP) == 0 && connection.drain();
    }
    return false;
}

bool RequestGate::expire(Connection& connection) {
    if (connection.stage != Connection::Stage::Arriving) return connection.close();
    connection.answerWith(refusalOf(kTimedOut), longest_);
    return connection.send();
}

// One read a turn, so that no connection's body holds up another's.
bool RequestGate::receive(Connection& connection) {
    const std::optional<Head>& head = connection.head;
    const std::size_t wanted =
        head ? std::min(buffer_.size(), head->size + head->bodySize - connection.bytes.size())
             : buffer_.size();
    const ssize_t got = ::recv(connection.socket, buffer_.data(), wanted, 0);
    if (got > 0) {
        connection.bytes.append(buffer_.data(), static_cast<std::size_t>(got));
        return weigh(connection);
    }
    if (got == 0 && !connection.bytes.empty()) {
        // The caller has closed its side before the request is whole, and may still read the refusal.
        connection.answerWith(refusalOf(kBadRequest), longest_);
        return connection.send();
    }
    return isAllForNow(got) || isRetry(got) || connection.close();
}

// Whether what has arrived is the whole request, or enough to refuse it.
bool RequestGate::weigh(Connection& connection) {
    std::string& bytes = connection.bytes;
    if (!connection.head) {
        connection.head = headOf(bytes, screen_);
        if (!connection.head) return true;
        const std::size_t whole = connection.head->size + connection.head->bodySize;
        connection.deadline = connection.admitted + timeToCarry(longest_, whole);
        bytes.reserve(whole);
    }
    const Head& head = *connection.head;
    if (head.refusal != 0) {
        connection.answerWith(refusalOf(head.refusal), longest_);
        return connection.send();
    }
    if (bytes.size() >= head.size + head.bodySize) {
        handler_({.socket = std::exchange(connection.socket, -1), .bytes = std::move(bytes)});
        return false;
    }
    if (head.expectsContinue && !connection.continued) {
        constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
        // A socket that takes no more now is one whose caller has stopped reading.
        (void)::send(connection.socket, kGoOn.data(), kGoOn.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        connection.continued = true;
    }
    return true;
}

} // namespace service
