#include "service/routes.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "service/accounts.h"
#include "service/calls.h"
#include "service/cloud_files.h"
#include "service/records.h"
#include "service/refusal.h"
#include "service/request_gate.h"
#include "service/secrets.h"
#include "service/wire.h"

#include <fmt/ranges.h>
#include <httplib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>

using engine::Json;
using httplib::Request;
using httplib::Response;

namespace service {
namespace {

using Access = Database::Access;

constexpr std::size_t kLargestCall = 256 << 10;
constexpr std::size_t kLargestFormField = 64 << 10;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kLengthRequired = 411;
constexpr int kAddressTooLong = 414;
constexpr int kServerError = 500;

void sendJson(Response& response, const Json& json) {
    response.set_content(json.dump(), "application/json");
}

void sendError(Response& response, int status, int code, std::string_view reason) {
    response.status = status;
    sendJson(response, Json::Object{{"code", code}, {"error", reason}});
}

// The HTTP library refuses some requests before any route sees them, and leaves the body to this.
void explainRefusal(const Request&, Response& response) {
    if (response.body.empty()) response.set_content(refusalBody(response.status), "application/json");
}

// The methods that each address takes.
using Methods = std::map<std::string, std::vector<std::string>, std::less<>>;

// Runs before the body is read, which the gate has already refused when it is over the address's limit.
// Only a plain body of a declared length can be capped, so no other is taken.
httplib::Server::HandlerResponse screen(const Methods& methods, const Request& request, Response& response) {
    const auto known = methods.find(request.path);
    const auto declared = request.has_header("Content-Length") || request.method != "GET"
                              ? engine::parseNumber<std::int64_t>(request.get_header_value("Content-Length"))
                              : 0;
    if (known == methods.end()) {
        sendError(response, kNotFound, kNotFound, "there is nothing at that address");
    } else if (std::ranges::count(known->second, request.method == "HEAD" ? "GET" : request.method) == 0) {
        response.set_header("Allow", fmt::format("{}", fmt::join(known->second, ", ")));
        sendError(response, kMethodNotAllowed, kMethodNotAllowed, "that address takes another method");
    } else if (!declared || *declared < 0 || request.has_header("Transfer-Encoding") ||
               request.has_header("Content-Encoding")) {
        sendError(response, kLengthRequired, kLengthRequired, "send a plain body with its length");
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

// Adds the handlers, and keeps the methods of each address.
class Router {
public:
    explicit Router(httplib::Server& http) : http_(http) {}

    void add(std::string_view method, std::string_view path, httplib::Server::Handler handler) {
        std::vector<std::string>& methods = methods_[std::string(path)];
        methods.emplace_back(method);
        std::ranges::sort(methods);
        const std::string pattern(path);
        if (method == "GET") {
            http_.Get(pattern, std::move(handler));
        } else if (method == "PUT") {
            http_.Put(pattern, std::move(handler));
        } else {
            http_.Post(pattern, std::move(handler));
        }
    }

    Methods methods() && { return std::move(methods_); }

private:
    httplib::Server& http_;
    Methods methods_;
};

// A failure that every call meets, such as a full disk, is logged when it begins and when it ends: a line for
// each call would fill the log, and likely the disk. Reads and writes are told apart, since a full disk fails
// only the writes.
class Failures {
public:
    void failed(Access access, const std::exception& failure) {
        if (!isFailing(access).exchange(true))
            engine::log::error(fmt::format("{} fail: {}", kinds(access), failure.what()));
    }
    void succeeded(Access access) {
        if (isFailing(access).exchange(false))
            engine::log::info(fmt::format("{} succeed again", kinds(access)));
    }
    void forget() { reads_ = writes_ = false; }

private:
    static std::string_view kinds(Access access) {
        return access == Access::Write ? "Calls that write" : "Calls that only read";
    }
    std::atomic<bool>& isFailing(Access access) { return access == Access::Write ? writes_ : reads_; }

    std::atomic<bool> reads_ = false;
    std::atomic<bool> writes_ = false;
};

// One server runs in a process at a time.
Failures failures;

// Answers a refusal or a failure of `work`, one of this kind of access, as such.
template <class Work>
void answering(Response& response, Access access, Work work) {
    try {
        work();
        failures.succeeded(access);
    } catch (const Refusal& refusal) {
        sendError(response, refusal.status, refusal.code, refusal.what());
    } catch (const std::exception& failure) {
        failures.failed(access, failure);
        sendError(response, kServerError, kServerError, "the service failed");
    }
}

// A handler that does all of its work or none.
template <class Work>
httplib::Server::Handler transacted(Database& db, Access access, Work work) {
    return [&db, access, work](const Request& request, Response& response) {
        answering(response, access, [&] { db.transaction(access, [&] { work(request, response); }); });
    };
}

std::string playerOf(Database& db, std::string_view authorization) {
    constexpr std::string_view kScheme = "Bearer ";
    require(authorization.starts_with(kScheme), "log in first", Refusal::Unauthorized);
    return accounts::playerWithToken(db, authorization.substr(kScheme.size()));
}

std::string playerOf(Database& db, const Request& request) {
    return playerOf(db, request.get_header_value("Authorization"));
}

Json bodyOf(const Request& request) {
    Json body = Json::parse(request.body).value_or(Json());
    require(body.isObject(), "the body must be a JSON object");
    return body;
}

std::string formField(const Request& request, const char* name) {
    require(request.has_file(name) || request.has_param(name), "a field is missing");
    std::string value =
        request.has_file(name) ? request.get_file_value(name).content : request.get_param_value(name);
    require(value.size() <= kLargestFormField, "a field is too long");
    return value;
}

void requireKey(const Request& request, std::string_view key) {
    require(matchesSecret(formField(request, "s_key"), key), "the access value is wrong", Refusal::Forbidden);
}

void addCalls(Router& http, Database& db, const AccessValues& access) {
    const auto logIn = [&](const Request& request, Response& response) {
        sendJson(response, answerLogin(db, bodyOf(request), access.titleId));
    };
    http.add("POST", wire::kLogin, transacted(db, Access::Write, logIn));

    for (const Call& call : playerCalls()) {
        const auto answer = [&db, &call](const Request& request, Response& response) {
            const std::string player = playerOf(db, request);
            sendJson(response, call.answer({db, player, bodyOf(request)}));
        };
        http.add("POST", call.path, transacted(db, call.access, answer));
    }
}

void addFileTransfers(Router& http, Database& db) {
    const auto put = [&db](const Request& request, Response& response) {
        cloud_files::put(db, playerOf(db, request), request.body);
        sendJson(response, Json::Object());
    };
    // Read beside every other read and write, so that a burst of downloads holds up no call. It writes only
    // when it has found the account's order to restore its own backup, which then goes.
    const auto get = [&db](const Request& request, Response& response) {
        answering(response, Access::Read, [&] {
            std::string player;
            std::string content;
            bool isOwnSwitchOrdered = false;
            db.transaction(Access::Read, [&] {
                player = playerOf(db, request);
                content = cloud_files::fetch(db, player);
                isOwnSwitchOrdered = records::isOwnSwitchOrdered(db, player);
            });
            if (isOwnSwitchOrdered)
                db.transaction(Access::Write, [&] { records::withdrawOwnSwitch(db, player); });
            response.set_header("Content-Type", "application/octet-stream");
            response.body = std::move(content);
        });
    };
    http.add("PUT", wire::kFileContent, transacted(db, Access::Write, put));
    http.add("GET", wire::kFileContent, get);
}

void addForms(Router& http, Database& db, const AccessValues& access) {
    const auto numericId = [&](const Request& request, Response& response) {
        requireKey(request, access.numericIdKey);
        const std::int64_t id =
            accounts::numericId(db, formField(request, "s_uid"), formField(request, "s_pid"));
        response.set_content("NID=" + engine::toText(id), "text/plain");
    };
    const auto report = [&](const Request& request, Response& response) {
        requireKey(request, access.reportKey);
        records::addReport(db, {.player = formField(request, "mid"),
                                .sentTime = formField(request, "s_time"),
                                .subject = formField(request, "subject"),
                                .message = formField(request, "message"),
                                .archive = request.get_file_value("zip5").content});
        response.set_content("result=ok", "text/plain");
    };
    http.add("POST", wire::kNumericId, transacted(db, Access::Read, numericId));
    http.add("POST", wire::kReport, transacted(db, Access::Write, report));
}

} // namespace

bool isTransfer(std::string_view path) {
    return path == wire::kFileContent || path == wire::kReport;
}

std::size_t largestBody(std::string_view path) {
    return isTransfer(path) ? wire::kLargestFile : kLargestCall;
}

std::size_t largestAnswer(std::string_view method, std::string_view path) {
    // The file, and room for the head before it.
    constexpr std::size_t kLongestFileHead = 1 << 10;
    const bool fetches = method == "GET" || method == "HEAD";
    return fetches && path == wire::kFileContent ? wire::kLargestFile + kLongestFileHead : 0;
}

std::string refusalBody(int status) {
    constexpr std::array<std::pair<int, std::string_view>, 9> kReasons{{
        {kBadRequest, "the request is malformed"},
        {kUnauthorized, "log in first"},
        {kNotFound, "there is nothing at that address"},
        {kMethodNotAllowed, "that address takes another method"},
        {kTimedOut, "the request came too slowly"},
        {kTooLarge, "the request is too large"},
        {kAddressTooLong, "the address is too long"},
        {kServerError, "the service failed"},
        {kUnavailable, "the service is busy: try again later"},
    }};
    const auto* known = std::ranges::find(kReasons, status, &std::pair<int, std::string_view>::first);
    const std::string_view reason = known != kReasons.end() ? known->second
                                    : status < kServerError ? "the request is refused"
                                                            : "the service failed";
    return Json(Json::Object{{"code", status}, {"error", reason}}).dump();
}

int refusalOfHead(Database& db, const RequestHead& head) {
    // Only an upload's body is large enough to be worth refusing unread. The handler checks the token again.
    if (head.method != "PUT" || head.path != wire::kFileContent) return 0;
    try {
        db.transaction(Access::Read, [&] { playerOf(db, head.authorization); });
    } catch (const Refusal& refusal) {
        return refusal.status;
    } catch (const std::exception& failure) {
        // The handler answers for a database that fails.
        engine::log::error(failure.what());
    }
    return 0;
}

void addRoutes(httplib::Server& http, Database& db, const AccessValues& access) {
    failures.forget();
    Router router(http);
    addCalls(router, db, access);
    addFileTransfers(router, db);
    addForms(router, db, access);
    http.set_pre_routing_handler(
        [methods = std::move(router).methods()](const Request& request, Response& response) {
            return screen(methods, request, response);
        });
    http.set_error_handler(explainRefusal);
}

} // namespace service
