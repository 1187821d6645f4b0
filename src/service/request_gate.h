// Where connections wait, all of them on one thread of their own, for their request to arrive whole and for
// their answer to be taken, so that a slow, idle or stalled socket holds up no worker. Each connection is
// read a piece a turn, so that one whose body keeps coming holds up no other. A request that has not arrived
// within its time is refused with 408, one whose head already says that it cannot be taken is refused at
// once, without waiting for its body, and an answer that is not taken within its time is dropped.
#pragma once

#include "service/answer_budget.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace service {

// A connection whose request has arrived: the head, and as much of the body as the head declares.
struct Arrival {
    int socket = -1;
    std::string bytes;

    std::string_view method() const;
    // Without its query.
    std::string_view path() const;
};

// What a request's head says that may refuse it before its body is read.
struct RequestHead {
    std::string_view method;
    std::string_view path;
    std::string_view authorization;
};

// How long a request may take to arrive, or its answer to be taken: a set time, and more for each byte that
// it carries, so that a large file over a slow line still makes it.
std::chrono::milliseconds timeToCarry(std::chrono::milliseconds longest, std::size_t bytes);

class RequestGate {
public:
    using Handler = std::function<void(Arrival arrival)>;
    // Gives the status that refuses the request, or 0.
    using Screen = std::function<int(const RequestHead& head)>;

    // Both run on the gate's thread, and must be quick. `screen` sees each head that the gate itself takes;
    // `handler` must hand the arrival on at once, and its socket goes back to the gate with answer().
    RequestGate(std::chrono::milliseconds longest, Screen screen, Handler handler);
    RequestGate(const RequestGate&) = delete;
    RequestGate& operator=(const RequestGate&) = delete;
    // Closes every connection that it still holds.
    ~RequestGate();

    // Takes the socket over; its request is awaited from now.
    void admit(int socket);
    // Takes back an arrival's socket, to send it these bytes and end the connection, and holds the share
    // until they are sent or dropped. Any thread may call it, until the gate is destroyed.
    void answer(int socket, std::string bytes, AnswerBudget::Share share = {});
    // The same, with a refusal of that status and the body that every refusal has.
    void refuse(int socket, int status);
    // The handler is called no more once this returns.
    void stop();

private:
    struct Connection;

    void run();
    void takeHandedIn();
    void handIn(std::unique_ptr<Connection> connection);
    static constexpr std::size_t kReadSize = 64 << 10;

    // Whether the connection is still held. `happened` is what poll() tells of its socket.
    bool serve(Connection& connection, short happened);
    bool receive(Connection& connection);
    bool weigh(Connection& connection);
    bool expire(Connection& connection);
    void wake() const;

    std::chrono::milliseconds longest_;
    Screen screen_;
    Handler handler_;
    int wakeUp_;
    std::mutex handedInMutex_;
    std::vector<std::unique_ptr<Connection>> handedIn_;
    bool stopping_ = false;
    std::vector<std::unique_ptr<Connection>> held_;
    std::vector<char> buffer_;
    std::jthread thread_;
};

} // namespace service
