// A request that the service will not carry out. Whatever it had changed so far is rolled back.
#pragma once

#include <stdexcept>

namespace service {

class Refusal : public std::runtime_error {
public:
    enum Status { BadRequest = 400, Unauthorized = 401, Forbidden = 403, NotFound = 404, Conflict = 409 };

    // The reason goes to the caller, and must never quote a custom id, a token or a key.
    Refusal(Status status, const std::string& reason, int code = 0)
        : std::runtime_error(reason), status(status), code(code != 0 ? code : status) {}

    Status status;
    int code;
};

inline void require(bool condition, const char* reason, Refusal::Status status = Refusal::BadRequest) {
    if (!condition) throw Refusal(status, reason);
}

} // namespace service
