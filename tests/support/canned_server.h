// A loopback port that gives every request the same answer, with status 200.
#pragma once

#include "support/silent_server.h"

#include <atomic>
#include <thread>

class CannedServer : public SilentServer {
public:
    explicit CannedServer(const std::string& body)
        : answer_("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
                  "\r\n\r\n" + body) {}
    ~CannedServer() { shutdown(socket_, SHUT_RDWR); }

    std::atomic<int> requests = 0;

private:
    void serve() {
        for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) {
            char request[4096];
            if (read(client, request, sizeof request) <= 0) continue;
            ++requests;
            send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
            // Closing with bytes unread would reset the connection under the answer.
            while (read(client, request, sizeof request) > 0) {
            }
        }
    }

    std::string answer_;
    std::jthread thread_{[this] { serve(); }};
};
