#include "engine/net/http.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/device/device.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>

namespace engine::net {
namespace {

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

std::string partOf(const std::string& url, CURLUPart part) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        curl_url_get(parsed.get(), part, &text, 0);
    const Owned<void, curl_free> owner(text);
    return text ? text : "";
}

bool isThisMachine(const std::string& url) {
    const std::string host = partOf(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::string escaped(const std::string& text) {
    if (text.empty()) return text;
    const Owned<void, curl_free> owner(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return static_cast<const char*>(owner.get());
}

std::string urlEncoded(const Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + escaped(name) + "=" + escaped(value);
    return body;
}

} // namespace

bool isAllowedAddress(const std::string& url) {
    const std::string scheme = partOf(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && isThisMachine(url));
}

class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, const Tracked& owner, Request request, const Callback<void(const Response&)>& done)
        : multi_(multi), owner_(owner), request_(std::move(request)), done_(done) {
        if (!device::networkReachable()) {
            fail("there is no network");
        } else if (!isAllowedAddress(request_.url)) {
            fail("the address is neither https nor on this machine");
        } else {
            setConnection();
            setContent();
            curl_multi_add_handle(multi_, easy_.get());
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    bool ended() const { return ended_; }

    void noteIfOwn(const CURLMsg& message) {
        if (message.easy_handle != easy_.get()) return;
        if (message.data.result != CURLE_OK) return fail(curl_easy_strerror(message.data.result));
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        ended_ = true;
    }

    void report() const {
        if (owner_) log::guarded([this] { done_(response_); });
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    void setConnection() {
        // In lockstep the time-out is counted in real time, since the virtual clock stands still meanwhile.
        const double seconds =
            std::min(request_.timeoutSeconds, lockstepSeconds.value_or(request_.timeoutSeconds));
        set(CURLOPT_URL, request_.url.c_str());
        if (isThisMachine(request_.url)) set(CURLOPT_PROXY, "");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_TIMEOUT_MS, toInt<long>(seconds * 1000));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    void setContent() {
        set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        // An empty "Expect" saves a round trip before a large body.
        headers_.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : request_.headers)
            headers_.reset(
                curl_slist_append(headers_.release(), std::string(name).append(": ").append(value).c_str()));
        set(CURLOPT_HTTPHEADER, headers_.get());

        if (request_.file) return setMultipart();
        if (request_.method == "GET") return;
        if (!request_.form.empty()) request_.body = urlEncoded(request_.form);
        set(CURLOPT_POSTFIELDS, request_.body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    }

    void setMultipart() {
        parts_.reset(curl_mime_init(easy_.get()));
        const auto addPart = [this](const std::string& name, const std::string& bytes) {
            curl_mimepart* part = curl_mime_addpart(parts_.get());
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, bytes.data(), bytes.size());
            return part;
        };
        for (const auto& [name, value] : request_.form)
            addPart(name, value);
        curl_mime_filename(addPart(request_.file->field, request_.file->bytes),
                           request_.file->fileName.c_str());
        set(CURLOPT_MIMEPOST, parts_.get());
    }

    // Taking less than was offered ends the transfer in error.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.response_.body.size() + count > transfer.request_.largestReply) return 0;
        transfer.response_.body.append(bytes, count);
        return count;
    }

    void fail(std::string_view why) {
        response_ = {.error = std::string(why)};
        ended_ = true;
    }

    CURLM* multi_;
    Handle<const Tracked> owner_;
    Request request_;
    Callback<void(const Response&)> done_;
    Response response_;
    bool ended_ = false;
    Owned<curl_slist, curl_slist_free_all> headers_;
    Owned<curl_mime, curl_mime_free> parts_;
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    current_ = this;
}

HttpClient::~HttpClient() {
    current_ = nullptr;
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

// In lockstep the request is carried out here and now, so that the server meets requests in a fixed order.
void HttpClient::send(const Tracked& owner, Request request, const Callback<void(const Response&)>& done) {
    constexpr int kPollMilliseconds = 20;
    HttpClient& client = *current_;
    const Transfer& transfer = *client.transfers_.emplace_back(
        std::make_unique<Transfer>(client.multi_, owner, std::move(request), done));
    for (client.pump(); lockstepSeconds && !transfer.ended(); client.pump())
        curl_multi_poll(client.multi_, nullptr, 0, kPollMilliseconds, nullptr);
}

void HttpClient::onFrame() {
    if (transfers_.empty()) return;
    pump();
    // Taken out first, since a callback may send the next request.
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& transfer : transfers_) {
        if (transfer->ended()) ended.push_back(std::move(transfer));
    }
    std::erase(transfers_, nullptr);
    for (const auto& transfer : ended)
        transfer->report();
}

void HttpClient::pump() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        for (const auto& transfer : transfers_)
            transfer->noteIfOwn(*message);
    }
}

} // namespace engine::net
