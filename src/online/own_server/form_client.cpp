/*
 * Builds a form request, sends it through the engine's HTTP client and hands the callback the
 * parsed reply, or null on failure. Every POST overload ends in send, which also holds the
 * developer switch. The overload with a file reads it first, so a missing file is reported before
 * anything is sent.
 */
#include "online/own_server/form_client.h"

#include "debug/debug_log.h"
#include "debug/switches.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/storage/errors.h"
#include "engine/storage/files.h"
#include "shell/util/log.h"

#include <algorithm>

namespace net = engine::net;

namespace WWWMana {
namespace {

constexpr std::string_view kUploadName = "a.zip";

// Takes the byte order mark off a key that has one, and puts it on one that has none.
std::string BomFunc(std::string_view key) {
    // With the mark in front, "NID" comes back plain; plain "NID" comes back with the mark.
    constexpr std::string_view kMark = QVRLog::GetBOMStr();
    return key.starts_with(kMark) ? std::string(key.substr(kMark.size())) : std::string(kMark).append(key);
}

net::Request formRequest(std::string_view url, const Dict& data) {
    return {
        .method = data.empty() ? "GET" : "POST", .url = std::string(url), .form = {data.begin(), data.end()}};
}

void send(const engine::Tracked& owner, const ReplyFunc& resFunc, net::Request request, BomMode bomIssue) {
    if (DebugCheckBox::inst->isDebugDisabledNet) return resFunc(nullptr);
    QDEBUG_LOG(WWW(request.method + " " + request.url));
    // The callback is captured by copy, since the answer may come after the caller's reference is
    // gone.
    net::HttpClient::send(owner, std::move(request), [resFunc, bomIssue](const net::Response& response) {
        QDEBUG_LOG(WWW(response.ok() ? "answered" : "failed"));
        if (!response.ok()) return resFunc(nullptr);
        // The map lives only as long as the callback runs, so a receiver must copy what it wants
        // to keep.
        const Dict reply = parseReply(response.body, bomIssue);
        resFunc(&reply);
    });
}

} // namespace

void POST(const engine::Tracked& owner, const ReplyFunc& resFunc, std::string_view url, const Dict& data,
          BomMode bomIssue) {
    send(owner, resFunc, formRequest(url, data), bomIssue);
}

void POST(const engine::Tracked& owner, const ReplyFunc& resFunc, std::string_view url, BomMode bomIssue) {
    POST(owner, resFunc, url, Dict(), bomIssue);
}

void POST(const engine::Tracked& owner, const ReplyFunc& resFunc, std::string_view url, const Dict& data,
          const std::string& bainariPass, std::string_view bainariKey) {
    net::Request request = formRequest(url, data);
    // formRequest chooses GET when there are no fields, but a file has to travel in a body.
    request.method = "POST";
    request.timeoutSeconds = net::Request::kFileSeconds;
    try {
        request.file = {std::string(bainariKey), std::string(kUploadName), LoadBin(bainariPass)};
    } catch (const engine::storage::Error&) {
        return resFunc(nullptr);
    }
    send(owner, resFunc, std::move(request), BomMode::EveryKey);
}

std::string LoadBin(const std::string& path) {
    auto bytes = engine::storage::readFile(path);
    if (!bytes) throw engine::storage::Error("there is no file " + path);
    return std::move(*bytes);
}

// "a=1&b&c=2=3" gives a the value "1", b an empty one and c "2=3", because only the first "=" of a
// pair divides it.
Dict parseReply(std::string_view body, BomMode bomIssue) {
    Dict reply;
    // A body with no "=" at all is still an answer: the receiver gets an empty map, not null.
    if (body.find('=') == std::string_view::npos) return reply;
    bool isFirst = true;
    for (const std::string_view pair : engine::split(body, '&')) {
        // A pair without "=" is a key with an empty value.
        const std::size_t equals = std::min(pair.find('='), pair.size());
        const std::string key(pair.substr(0, equals));
        const std::string_view value = pair.substr(std::min(equals + 1, pair.size()));
        // A mark stands at the very start of a body and so clings to the first key. Storing that
        // key's twin lets the receiver look it up by its plain name either way.
        const bool twinned = bomIssue == BomMode::EveryKey || (bomIssue == BomMode::FirstKey && isFirst);
        isFirst = false;
        reply[key] = value;
        if (twinned) reply[BomFunc(key)] = value;
    }
    return reply;
}

} // namespace WWWMana
