// The HTTP server under the service. A connection takes one of the workers only once its request has arrived
// whole, and only while its answer is made: the gate sends it. So slow, idle and stalled sockets hold up
// nobody. Files and reports have workers of their own, so that calls never wait behind them. Each connection
// carries one request.
#pragma once

#include "service/answer_budget.h"
#include "service/request_gate.h"

#include <httplib.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace service {

class Listener : public httplib::Server {
public:
    // `answerRoom` is what the large answers may hold at once; `screen` may refuse a request from its head,
    // before its body is read: see RequestGate.
    Listener(std::size_t threads, std::chrono::milliseconds longest, std::size_t answerRoom,
             RequestGate::Screen screen);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    // Call stop() and let listen_after_bind() return first.
    ~Listener() override;

    // Gives the port.
    int bind(const std::string& host, int port);

private:
    // Called on the accepting thread.
    bool process_and_close_socket(socket_t socket) override;
    void answer(Arrival arrival);

    std::unique_ptr<httplib::ThreadPool> workers_;
    std::unique_ptr<httplib::ThreadPool> transferWorkers_;
    // Before the gate, which holds shares of it.
    AnswerBudget answerBudget_;
    std::optional<RequestGate> gate_;
};

} // namespace service
