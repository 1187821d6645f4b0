// HTTP requests that run beside the frames.
//
// Every request ends exactly once, on the main thread and never inside `send`: with the server's answer, or
// in error when there is no network, no answer in time, or too large a one. Certificates are verified, plain
// http is accepted only for this machine, and redirects are not followed.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct FilePart {
    std::string field;
    std::string fileName;
    std::string bytes;
};

struct Request {
    static constexpr double kFileSeconds = 60;

    std::string method = "GET";
    std::string url;
    Fields headers;
    std::string body;
    // When there are fields they are the body: URL-encoded, or multipart when there is a file too.
    Fields form;
    std::optional<FilePart> file;
    double timeoutSeconds = 10;
    std::size_t largestReply = 1 << 20;
};

struct Response {
    bool ok() const { return status >= 200 && status < 300; }

    int status = 0; // 0 when there was no answer
    std::string body;
    std::string error; // why there was none
};

// Whether a request may go there at all.
bool isAllowedAddress(const std::string& url);

// The scene holds one, which must be live for requests to end.
class HttpClient : public Component {
public:
    // For a virtual clock: sending waits for the answer, which the next pass hands over. A request then waits
    // its own time-out in real seconds, during which no frame passes, or this many where that is shorter.
    static inline std::optional<double> lockstepSeconds;

    HttpClient();
    ~HttpClient() override;

    // `done` is dropped if `owner` is destroyed first.
    static void send(const Tracked& owner, Request request, const Callback<void(const Response&)>& done);

    void onFrame() override;

private:
    class Transfer;

    void pump();

    static inline HttpClient* current_ = nullptr;
    void* multi_; // libcurl's
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace engine::net
