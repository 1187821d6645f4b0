#include "engine/net/fetch.h"

namespace engine::net {
namespace {

struct Mailbox : Tracked {
    std::optional<Response> response;
};

} // namespace

Task<Response> fetch(Request request) {
    Mailbox mailbox;
    HttpClient::send(mailbox, std::move(request),
                     [&mailbox](const Response& response) { mailbox.response = response; });
    co_await wait::until([&mailbox] { return mailbox.response.has_value(); });
    co_return std::move(*mailbox.response);
}

} // namespace engine::net
