// A loopback port that lets anyone connect and never answers.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

// Connections complete in the system's listen queue. Nothing accepts or reads them, so a client
// connects and then waits for its reply.
class SilentServer {
public:
    SilentServer() {
        // The port stays zero, so the system picks a free one and getsockname reports it.
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof place;
        auto* generic = reinterpret_cast<sockaddr*>(&place);
        if (bind(socket_, generic, size) == 0 && listen(socket_, SOMAXCONN) == 0 &&
            getsockname(socket_, generic, &size) == 0)
            address = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port));
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    ~SilentServer() { close(socket_); }

    // Empty if binding, listening or reading the port failed.
    std::string address;

protected:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};
