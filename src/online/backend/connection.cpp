/*
 * Builds authorised requests to the service and reduces the responses to what callers need: a
 * Reply, a success flag or the bytes of a file. The public methods are plain functions that fill
 * in a Request and pass it by value to a coroutine. Paths, tokens and bodies are therefore copied
 * before they return, and neither the arguments nor the Connection has to outlive the call.
 */
#include "online/backend/connection.h"

#include "engine/net/fetch.h"
#include "online/addresses.h"
#include "service/wire.h"

using engine::Json;
using engine::Task;
using engine::net::Request;
using engine::net::Response;

namespace backend {
namespace {

// Empty, which no request can reach, for an address elsewhere.
std::string urlOnService(std::string_view address) {
    std::string service = QVRURL::url_aws();
    // A path is completed with the service's address; a full address must already begin with it.
    // The slash in that test matters: without it, a longer host name that merely starts like the
    // service's would pass and be sent the token.
    if (address.starts_with('/')) return service.append(address);
    return address.starts_with(service + '/') ? std::string(address) : "";
}

Request requestTo(std::string_view address, const char* method, const std::string& token) {
    Request request{.method = method, .url = urlOnService(address)};
    // The login itself is sent before there is a token, and so carries no such header.
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    return request;
}

Task<Reply> replyTo(Request request) {
    const Response response = co_await engine::net::fetch(std::move(request));
    // Text that is not JSON becomes null. The body is kept even when the request failed, so that a
    // refusal can be read. A successful status with an array as its body still counts as a
    // failure.
    Reply reply{.body = Json::parse(response.body).value_or(Json())};
    reply.ok = response.ok() && reply.body.isObject();
    co_return reply;
}

Task<bool> succeeds(Request request) {
    const Response response = co_await engine::net::fetch(std::move(request));
    co_return response.ok();
}

Task<std::optional<std::string>> bytesFrom(Request request) {
    Response response = co_await engine::net::fetch(std::move(request));
    if (!response.ok()) co_return std::nullopt;
    // A member is not moved implicitly on return, so without the move the whole file would be
    // copied.
    co_return std::move(response.body);
}

} // namespace

Task<Reply> Connection::call(std::string_view path, const Json& request) const {
    Request post = requestTo(path, "POST", token);
    post.headers.emplace_back("Content-Type", "application/json");
    post.body = request.dump();
    return replyTo(std::move(post));
}

Task<bool> Connection::put(std::string_view address, std::string bytes) const {
    Request upload = requestTo(address, "PUT", token);
    upload.headers.emplace_back("Content-Type", "application/octet-stream");
    upload.body = std::move(bytes);
    upload.timeoutSeconds = Request::kFileSeconds;
    return succeeds(std::move(upload));
}

Task<std::optional<std::string>> Connection::get(std::string_view address) const {
    Request download = requestTo(address, "GET", token);
    download.timeoutSeconds = Request::kFileSeconds;
    download.largestReply = wire::kLargestFile;
    return bytesFrom(std::move(download));
}

} // namespace backend
