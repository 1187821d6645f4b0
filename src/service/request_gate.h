// Where connections wait for their request to arrive whole, all of them on one thread of their own, so that a
// slow or idle socket holds up no worker. A request that has not arrived within its time is refused with 408,
// and a connection that ends before its request has is closed.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace service {

// A connection whose request has arrived: the head, and as much of the body as the head declares.
struct Arrival {
    int socket = -1;
    std::string bytes;
};

// Ends a connection both ways.
void closeConnection(int socket);

class RequestGate {
public:
    using Handler = std::function<void(Arrival arrival)>;

    // `handler` runs on the gate's thread, and must hand the arrival on at once. It owns the socket.
    RequestGate(std::chrono::milliseconds longest, Handler handler);
    RequestGate(const RequestGate&) = delete;
    RequestGate& operator=(const RequestGate&) = delete;
    // Closes the connections that are still waiting. Once it returns the handler is called no more.
    ~RequestGate();

    // Takes the socket over; its request is awaited from now.
    void admit(int socket);

private:
    struct Waiting;

    void run();
    void takeAdmitted();
    static constexpr std::size_t kReadSize = 64 << 10;

    // Whether it has still to wait.
    bool receive(Waiting& waiting);
    void wake() const;

    std::chrono::milliseconds longest_;
    Handler handler_;
    int wakeUp_;
    std::mutex admittedMutex_;
    std::vector<int> admitted_;
    bool stopping_ = false;
    std::vector<std::unique_ptr<Waiting>> waiting_;
    std::vector<char> buffer_;
    std::jthread thread_;
};

} // namespace service
