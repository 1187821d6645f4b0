// The real service over loopback, through the engine's HTTP client.
#include "engine/core/json.h"
#include "engine/net/http.h"
#include "service/accounts.h"
#include "service/database.h"
#include "service/records.h"
#include "service/refusal.h"
#include "service/routes.h"
#include "service/server.h"
#include "service/wire.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>
#include <tuple>

using engine::Json;
namespace net = engine::net;

namespace {

// Makes 32 hex digits, the number padded with zeroes after c0ffee, so 1 ends in 01 and 31 ends in
// 1f. The same number gives the same id, which lets a test log a player in again or name him to
// the database.
std::string customId(int number) {
    return fmt::format("c0ffee{:026x}", number);
}

// As large as a backup may be, with no run of equal bytes.
std::string largestBackup() {
    std::string backup(wire::kLargestFile, 0);
    // The product is taken first and then shifted, and the cast keeps its low byte: index 1 gives
    // 989, which is 0xDD, and index 2 gives 1979, which is 0xBB. A step adds 989 or 990, that is
    // 221 or 222 modulo 256, so neighbours always differ.
    for (std::size_t index = 0; index < backup.size(); ++index)
        backup[index] = static_cast<char>(index * 7919 >> 3);
    return backup;
}

// A connection that speaks HTTP by hand, as slowly as a test wants.
class RawConnection {
public:
    // A small receive buffer makes a caller that does not read stall soon.
    explicit RawConnection(int port, int receiveBuffer = 0) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Set before connect, because TCP settles the window it offers when the connection opens.
        if (receiveBuffer > 0)
            ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // An EXPECT, since GoogleTest's ASSERT macros return from the function and cannot be used
        // in a constructor.
        EXPECT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Bounds each wait for bytes to 20 seconds. After that receive returns what it has, so a
        // server that never answers fails a test by its content instead of hanging it.
        const timeval patience{.tv_sec = 20, .tv_usec = 0};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    // The object owns the descriptor and closes it once, so it cannot be copied; tests that need
    // many hold them by unique_ptr.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { ::close(socket_); }

    // MSG_NOSIGNAL turns the SIGPIPE of writing to a closed connection into an error, which is
    // ignored here: the server may refuse a request and close while the test is still sending its
    // body.
    void send(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Closes the sending half alone: the server reads the end of the stream, while its answer can
    // still be received.
    void endSending() const { ::shutdown(socket_, SHUT_WR); }

    // Until the server ends the connection, or has sent `until`.
    std::string receive(std::string_view until = {}) const {
        std::string got;
        std::array<char, 4096> buffer{};
        // With no marker this reads to the end of the connection. With one it may return more than
        // the marker, because a single recv can bring bytes that follow it; a caller that reads on
        // has to keep them.
        while (until.empty() || got.find(until) == std::string::npos) {
            const ssize_t size = ::recv(socket_, buffer.data(), buffer.size(), 0);
            // 0 is the server's end of the stream and -1 an error or the timeout; in both cases
            // the bytes that came so far are returned.
            if (size <= 0) break;
            got.append(buffer.data(), static_cast<std::size_t>(size));
        }
        return got;
    }

private:
    int socket_;
};

// Has every write to a file fail, as on a full disk, for as long as it lives.
class FullDisk {
public:
    // The signal is ignored before the limit falls, because the default action of SIGXFSZ ends the
    // process. With it ignored, a write past the limit fails with EFBIG. The limit covers the
    // whole process, so also the threads of a server inside it, but not sockets, so answers still
    // go out.
    FullDisk() : ignored_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit none = before_;
        // Lowers the soft limit alone. The hard one stays as it was, so that the destructor may
        // raise the soft one again without privileges.
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    // Undone in reverse: were the signal's action put back first, a write in between could end the
    // process.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, ignored_);
    }

private:
    // The handler that was in force before, as signal returned it, kept to be put back.
    void (*ignored_)(int);
    rlimit before_{};
};

// Runs a server on a database in a temporary folder and calls it through the engine's client;
// tests that need control over single bytes connect to the same server by RawConnection. The
// helpers build on each other: login and upload use call, which uses as, which uses send.
class Service : public WorldTest {
protected:
    Service() {
        net::HttpClient::lockstepSeconds = 30;
        root.add<net::HttpClient>();
        restart("service.db");
    }

    // The old server is gone before the new one opens its database. The access values stay the
    // same, so another file name means an empty database under the same secrets, while the same
    // name keeps what was stored.
    void restart(const std::string& file) {
        server.reset();
        server.emplace(service::Server::Options{folder / file, access});
    }

    net::Response send(std::string_view path, net::Request request) {
        // The address is asked of the present server at each call, because tests put other servers
        // in its place.
        request.url = server->address() + std::string(path);
        net::Response response;
        // The callback fills the local response by reference, so the reply has to come within the
        // one frame run below, before this function returns.
        net::HttpClient::send(root, std::move(request), [&](const net::Response& got) { response = got; });
        runFrames(1);
        return response;
    }

    // Returns the response without judging it, for the tests that expect a refusal; call is for
    // those that expect success. An empty token still sends the header, with nothing after Bearer.
    net::Response as(const std::string& token, std::string_view path, std::string body = "{}",
                     std::string method = "POST") {
        return send(path,
                    {.method = std::move(method),
                     .headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}},
                     .body = std::move(body)});
    }

    Json call(const std::string& token, std::string_view path, std::string body = "{}") {
        const net::Response response = as(token, path, std::move(body));
        EXPECT_EQ(response.status, 200) << path << ": " << response.body << response.error;
        // A body that is not JSON becomes an empty value, so the test goes on and fails where it
        // looks for a member, with the status and body already reported above.
        return Json::parse(response.body).value_or(Json());
    }

    // Each call makes a further token for the player and so counts towards the 16 that are kept.
    // The doubled braces are fmt's way to write a single one.
    Json login(int player) {
        return call(
            "", wire::kLogin,
            fmt::format(R"({{"titleId": "{}", "customId": "{}"}})", access.titleId, customId(player)));
    }
    std::string tokenOf(int player) { return login(player)["token"].text().value(); }

    // The three steps have to come in this order: the content and the finalize belong to the
    // upload that the player has begun, and without one they are answered with 409. The new bytes
    // replace the old ones at the last step.
    void upload(const std::string& token, const std::string& content) {
        call(token, wire::kInitiateUpload, kFile);
        EXPECT_TRUE(as(token, wire::kFileContent, content, "PUT").ok());
        call(token, wire::kFinalizeUpload, kFile);
    }

    // Works on the file through a Database of its own, beside the running server's. The work is
    // one write transaction, and what it throws reaches the caller. It uses service.db whatever
    // file the server was last started on.
    template <class Work>
    void operate(Work work) {
        service::Database db(folder / "service.db");
        db.transaction(service::Database::Access::Write, [&] { work(db); });
    }

    static constexpr const char* kFile = R"({"name": "DataVIro38_Raw_Zip"})";
    TempFolder folder;
    service::AccessValues access = service::AccessValues::generate();
    // Declared last, so destroyed first: the server ends before the folder object that its
    // database lies in.
    std::optional<service::Server> server;
};

TEST_F(Service, IdentityOutlivesARestartAndEvenTheDatabaseAndNoSecretIsStored) {
    const Json first = login(1);
    const std::string token = first["token"].text().value();
    call(token, wire::kSetDisplayName, R"({"name": "Linux 6.1"})");
    restart("service.db");
    call(token, wire::kTime);
    EXPECT_EQ(login(1)["displayName"].text(), "Linux 6.1");

    // An empty database knows no token, hence the 401, yet the login gives the same player id: the
    // id follows from the custom id and not from what was stored.
    restart("other.db");
    EXPECT_EQ(as(token, wire::kTime).status, 401);
    EXPECT_EQ(login(1)["playerId"].text(), first["playerId"].text());

    std::ifstream file(folder / "service.db");
    const std::string stored(std::istreambuf_iterator<char>(file), {});
    // The name must be found in the raw bytes, which shows that the search reaches stored data;
    // without that, missing the custom id and the token would prove nothing.
    EXPECT_NE(stored.find("Linux 6.1"), std::string::npos);
    EXPECT_EQ(stored.find(customId(1)), std::string::npos);
    EXPECT_EQ(stored.find(token), std::string::npos);
}

// A 17th login ends the oldest token; another player's login ends none of them.
TEST_F(Service, APlayerKeepsTheTokensOfHisLast16Logins) {
    std::vector<std::string> tokens(17);
    std::ranges::generate(tokens, [&] { return tokenOf(1); });
    // Of 17 tokens, index 0 is the oldest and has gone, while 1 to 16 remain.
    EXPECT_EQ(as(tokens[0], wire::kTime).status, 401);
    for (std::size_t kept = 1; kept < tokens.size(); ++kept)
        EXPECT_EQ(as(tokens[kept], wire::kTime).status, 200) << kept;
    // After this login of another player, token 1 would be the next to end if the limit counted
    // the logins of all players together.
    EXPECT_EQ(as(tokenOf(2), wire::kTime).status, 200);
    EXPECT_EQ(as(tokens[1], wire::kTime).status, 200);
}

TEST_F(Service, BadRequestsAreRefusedAndChangeNothing) {
    const std::string token = tokenOf(1);
    struct Case {
        std::string_view path;
        std::string body;
        int status;
    };
    // Several bodies put an acceptable value beside one that is refused, such as Coin beside
    // Kinsi. The empty data read at the end then shows that the whole call was dropped and not
    // just its bad part. The 100,000 brackets are within the size limit and fail as JSON; the
    // 300,000 blanks are refused by size, with 413.
    const std::vector<Case> cases{
        {wire::kLogin, R"({"titleId": "other", "customId": ")" + customId(2) + "\"}", 403},
        {wire::kLogin, R"({"customId": "' OR 1=1 --", "titleId": ")" + access.titleId + "\"}", 400},
        {wire::kWriteUserData, R"({"data": {"Coin": "5", "Kinsi": "0"}})", 403},
        {wire::kWriteUserData, R"({"data": {"Coin": "5", "ChangeID": "x"}})", 403},
        {wire::kWriteUserData, R"({"data": {"Coin": "5", "Crystal": 3}})", 400},
        {wire::kWriteUserData, R"({"data": {"Coin": ")" + std::string(50000, '9') + "\"}}", 400},
        {wire::kWriteUserData, std::string(100000, '['), 400},
        {wire::kWriteUserData, std::string(300000, ' '), 413},
        {wire::kWriteStatistics, R"({"statistics": {"Slime1": 7, "PlayTime": 1e12}})", 400},
        {wire::kSetDisplayName, R"({"name": "<size=999>"})", 400},
        {wire::kLeaderboard, R"({"statistic": "Slime1", "start": -1, "count": 5})", 400},
        {wire::kInitiateUpload, R"({"name": "../other"})", 404},
        {wire::kFinalizeUpload, kFile, 409},
        {"/v1/unknown", "{}", 404},
    };
    // Shows the first 80 characters, as some bodies are hundreds of thousands long.
    for (const auto& [path, body, status] : cases)
        EXPECT_EQ(as(token, path, body).status, status) << path << ' ' << body.substr(0, 80);
    // A token that no login gave is refused at the reading addresses too.
    for (const auto path : {wire::kReadUserData, wire::kReadTitleData, wire::kLeaderboard, wire::kListFiles})
        EXPECT_EQ(as("guess", path).status, 401) << path;

    EXPECT_EQ(call(token, wire::kReadUserData).dump(), R"({"data":{}})");
    // No entry at all: the Slime1 score of 7 was not kept either, having come in one call with a
    // PlayTime that was refused.
    EXPECT_EQ(call(token, wire::kLeaderboardAroundPlayer, R"({"statistic": "Slime1", "count": 1})").dump(),
              R"({"entries":[]})");
}

TEST_F(Service, RanksAreZeroBasedDescendingAndFirstComeAmongEquals) {
    std::vector<std::string> tokens;
    const auto score = [&](std::size_t player, int value) {
        call(tokens[player], wire::kWriteStatistics,
             fmt::format(R"({{"statistics": {{"Slime1": {}}}}})", value));
    };
    // Player 0 gets 900, player 1 gets 31, and so on to player 5 with 5000; the index in tokens is
    // the player's number.
    for (const int value : {900, 31, 32, 31, -4, 5000}) {
        tokens.push_back(tokenOf(static_cast<int>(tokens.size())));
        score(tokens.size() - 1, value);
    }
    // Player 1 repeats his 31 and stays ahead of player 3, who reached 31 later. Player 5 falls
    // from 5000 to 30, as the newest value counts and not the highest. From the top the players
    // are now 0, 2, 1, 3, 5 and 4.
    score(1, 31);
    score(5, 30);
    // Writes the entries as position:value pairs in the order of the reply, so one comparison
    // checks ranks, values and order.
    const auto board = [&](std::size_t player, std::string_view path, int start, int count) {
        const Json reply =
            call(tokens[player], path,
                 fmt::format(R"({{"statistic": "Slime1", "start": {}, "count": {}}})", start, count));
        std::string listed;
        for (const Json& entry : reply["entries"].items())
            listed += entry["position"].dump() + ":" + entry["value"].dump() + " ";
        return listed;
    };
    // Starting at 1 leaves out the 900 at position 0. A count of 150 gives the five that are left,
    // and a start of 6, past the last position, gives an empty list and no error.
    EXPECT_EQ(board(0, wire::kLeaderboard, 1, 150), "1:32 2:31 3:31 4:30 5:-4 ");
    EXPECT_EQ(board(0, wire::kLeaderboard, 6, 5), "");
    EXPECT_EQ(board(1, wire::kLeaderboardAroundPlayer, 0, 1), "2:31 ");
    // Three around position 3 are 2 to 4. Player 4 is last, at 5, so his three are moved up to 3
    // to 5 instead of being cut to two.
    EXPECT_EQ(board(3, wire::kLeaderboardAroundPlayer, 0, 3), "2:31 3:31 4:30 ");
    EXPECT_EQ(board(4, wire::kLeaderboardAroundPlayer, 0, 3), "3:31 4:30 5:-4 ");
    // The V of 6 matches the six players who have a score.
    EXPECT_EQ(call(tokens[0], wire::kReadTitleData)["data"]["Ranking"].text(),
              R"({"Items":[{"ID":1,"V":6}]})");
}

TEST_F(Service, AFileIsReplacedOnlyAtFinalizeAndNobodyElseReachesAPlayersData) {
    const std::string owner = tokenOf(1);
    const std::string other = tokenOf(2);
    // The length is given because the content holds a zero byte; from the literal alone the string
    // would end after old.
    const std::string content("old\0bytes", 9);
    upload(owner, content);
    call(owner, wire::kWriteUserData, R"({"data": {"Coin": "5"}})");

    call(owner, wire::kInitiateUpload, kFile);
    EXPECT_TRUE(as(owner, wire::kFileContent, "new", "PUT").ok());
    // A second initiate while an upload is open gets the code 1350 and leaves the first one open,
    // to be aborted below.
    EXPECT_EQ(Json::parse(as(owner, wire::kInitiateUpload, kFile).body).value()["code"].integer(), 1350);
    // The other player has neither an upload of his own, hence 409, nor a file, hence 404. The
    // address names no player, so the token alone decides whose data is meant.
    EXPECT_EQ(as(other, wire::kFileContent, "theirs", "PUT").status, 409);
    EXPECT_EQ(as(other, wire::kFileContent, "", "GET").status, 404);
    EXPECT_EQ(call(other, wire::kReadUserData).dump(), R"({"data":{}})");
    call(owner, wire::kAbortUpload, kFile);
    // The abort drops the bytes that were sent, and the file from before the initiate is still the
    // one to fetch.
    EXPECT_EQ(as(owner, wire::kFileContent, "", "GET").body, content);
}

TEST_F(Service, AnOrderToSwitchNeedsABackupAndOutlastsItsFetchUnlessItIsToTheOwnAccount) {
    const std::string lost = tokenOf(1);
    const std::string fresh = tokenOf(2);
    // Returns the work for operate. The inner lambda copies the two numbers, because it runs after
    // the outer call has returned.
    const auto order = [](int player, int target) {
        return [player, target](service::Database& db) {
            service::records::orderSwitch(db, service::accounts::playerIdOf(customId(player)),
                                          customId(target));
        };
    };
    // Empty when no order is waiting, since the reply then has no ChangeID.
    const auto switchOf = [this](const std::string& token) {
        return call(token, wire::kReadUserData)["data"]["ChangeID"].text();
    };
    // Refused, because player 1 has no backup yet; the same order succeeds once he has uploaded
    // one.
    EXPECT_THROW(operate(order(2, 1)), service::Refusal);
    upload(lost, "backup");
    operate(order(2, 1));
    EXPECT_EQ(switchOf(fresh), customId(1));
    EXPECT_EQ(as(lost, wire::kFileContent, "", "GET").body, "backup");
    // The order stands until something else ends it: neither the target's fetch of the backup nor
    // reading the order itself removes it.
    EXPECT_EQ(switchOf(fresh), customId(1));

    // An order to a player's own account ends when he fetches his backup. The order of player 2,
    // which names the same target, has to stay.
    operate(order(1, 1));
    EXPECT_EQ(as(lost, wire::kFileContent, "", "GET").body, "backup");
    EXPECT_FALSE(switchOf(lost));
    EXPECT_EQ(switchOf(fresh), customId(1));
}

TEST_F(Service, TheFormPostsCheckTheirKeyAndTheirSender) {
    const std::string player = login(1)["playerId"].text().value();
    login(2);
    // Claims player 1's id whoever the sender is, so sender 2 is refused for a custom id that does
    // not belong to it.
    const auto askNumber = [&](const std::string& key, int sender) {
        return send(
            wire::kNumericId,
            {.method = "POST", .form = {{"s_key", key}, {"s_uid", customId(sender)}, {"s_pid", player}}});
    };
    EXPECT_EQ(askNumber(access.numericIdKey, 1).body, "NID=100001");
    EXPECT_EQ(askNumber(access.numericIdKey, 2).status, 403);
    // The key of one form does not open the other.
    EXPECT_EQ(askNumber(access.reportKey, 1).status, 403);

    // The message holds the characters that separate fields in a form, and a line end; the stored
    // text must equal it exactly.
    net::Request report{.method = "POST",
                        .form = {{"s_key", access.reportKey},
                                 {"subject", "不具合"},
                                 {"message", "a&b=c+d\n"},
                                 {"mid", ""},
                                 {"s_time", "1"}}};
    EXPECT_TRUE(send(wire::kReport, report).ok());
    // The same report again, now with a file. The archive holds a zero byte, so its length is
    // given, and it is compared byte for byte below.
    report.file = {"zip5", "a.zip", std::string("PK\0\1", 4)};
    EXPECT_TRUE(send(wire::kReport, report).ok());
    // The first field is s_key. With it empty the post is refused, and the count of two below
    // shows that no third report was stored.
    report.form[0].second = "";
    EXPECT_EQ(send(wire::kReport, report).status, 403);
    operate([&](service::Database& db) {
        EXPECT_EQ(service::records::listReports(db).size(), 2U);
        EXPECT_EQ(service::records::report(db, 1).message, "a&b=c+d\n");
        EXPECT_EQ(service::records::report(db, 2).archive, report.file->bytes);
    });
}

TEST_F(Service, ANameShowsAsSomethingAndHoldsNothingThatHidesBreaksOrTurnsTheText) {
    std::string token = tokenOf(1);
    // Through a new login, which ends the oldest of a player's 16 tokens: this one goes on with its own.
    const auto savedName = [&] {
        const Json logged = login(1);
        token = logged["token"].text().value_or("");
        return logged["displayName"].text();
    };
    // Takes text that is already escaped for JSON: a doubled backslash in this source reaches the
    // server as an escape, which its parser then decodes.
    const auto setName = [&](std::string_view escaped) {
        return as(token, wire::kSetDisplayName, fmt::format(R"({{"name": "{}"}})", escaped));
    };
    const auto repeated = [](std::string_view part, int times) {
        std::string name;
        for (int time = 0; time < times; ++time)
            name += part;
        return name;
    };
    // As JSON escapes them.
    const std::vector<std::string> plain{
        "Linux 6.1",
        "山田 太郎",
        "Ünïcødé-ß",
        "\\ud83d\\udde1\\ufe0f sword",
        "مرحبا",
        "Vie\\u0323\\u0302t",
        " \\u2800.",
        "a" + repeated("\\u0301", 4),
        std::string(24, 'x'),
        repeated("山", 24),
        // A family, the rainbow flag and a coder of a skin tone, each a sequence joined by U+200D.
        "\\ud83d\\udc68\\u200d\\ud83d\\udc69\\u200d\\ud83d\\udc67\\u200d\\ud83d\\udc66",
        "\\ud83c\\udff3\\ufe0f\\u200d\\ud83c\\udf08",
        "\\ud83e\\uddd1\\ud83c\\udffd\\u200d\\ud83d\\udcbb",
        // Scotland's flag, made with tags.
        "\\ud83c\\udff4\\udb40\\udc67\\udb40\\udc62\\udb40\\udc73\\udb40\\udc63\\udb40\\udc74\\udb40\\udc7f",
        // Persian keeps the letters of a name apart with U+200C; Hindi and Malayalam ask for a letter's half
        // form with U+200D after a virama.
        "\\u0645\\u0627\\u0647\\u200c\\u0631\\u062e",
        "\\u0915\\u094d\\u200d\\u0937",
        "\\u0d28\\u0d4d\\u200d",
    };
    // The name has to come back exactly as sent: the space at the start of one stays, and
    // combining marks are not merged with their letter. Length is not counted in bytes, as 24 of
    // the Japanese character are 72 bytes in UTF-8 and pass.
    for (const std::string& name : plain) {
        EXPECT_EQ(setName(name).status, 200) << name;
        EXPECT_EQ(savedName(), Json::parse('"' + name + '"').value().text()) << name;
    }
    // Lies just across the limits that the names above keep: 25 characters against 24, and five
    // marks on one letter against four. A joiner counts by its neighbours: U+200C passes after the
    // Persian heh, which would join the next letter, but not after reh, which never does.
    const std::vector<std::string> unfit{
        "\\u202eevil",
        "left\\u200f",
        "next\\u0085line",
        "del\\u007f",
        "tab\\there",
        "line\\u2028break",
        "zero\\u200bgap",
        "\\ufeffmarked",
        "soft\\u00adcut",
        "tag\\udb40\\udc41",
        "hidden\\u3164",
        "<b>bold",
        "\\ue000x",
        "x\\uffff",
        // Joiners anywhere else: between letters that don't join, at either end, or ending an emoji.
        "a\\u200db",
        "a\\u200cb",
        "\\u0631\\u200c\\u0645",
        "\\u200c\\u0645\\u0627",
        "\\u200d\\ud83d\\udc69",
        "\\ud83d\\udc68\\u200d",
        "\\ud83c\\udff4\\udb40\\udc41\\udb40\\udc7f",
        // Too long, also in many bytes.
        std::string(25, 'x'),
        repeated("山", 50),
        // Nothing that shows, a mark on no letter, and too many on one.
        "   ",
        "\\u3164\\u3164\\u3164\\u3164\\u3164",
        "\\u2800\\u2800",
        "\\ufe0f",
        "\\u0301name",
        "a" + repeated("\\u0301", 5),
        "a" + repeated("\\u0301", 23),
        "\\ud83d\\udde1" + repeated("\\ufe0f", 5),
    };
    for (const std::string& name : unfit) {
        const net::Response response = setName(name);
        EXPECT_EQ(response.status, 400) << name;
        EXPECT_EQ(Json::parse(response.body).value_or(Json())["error"].text(),
                  "a name is 1 to 24 plain characters")
            << name;
    }
    // Still the last of the names that were accepted, so none of the refused ones was stored.
    EXPECT_EQ(savedName(), "\u0d28\u0d4d\u200d");
}

// A failure that every call meets is logged once, when it begins, and once more when it ends.
TEST_F(Service, AFullDiskIsLoggedOnceAndThenItsEndWhileReadsGoOn) {
    const std::string token = tokenOf(1);
    // Returns the status and expects nothing, since the writes during an outage have to fail.
    const auto score = [&](int value) {
        return as(token, wire::kWriteStatistics, fmt::format(R"({{"statistics": {{"Slime1": {}}}}})", value))
            .status;
    };
    // Goes through call, which expects a 200, so it also checks that reading works while writes
    // fail. An empty board counts as 0.
    const auto best = [&] {
        const Json entries =
            call(token, wire::kLeaderboard, R"({"statistic": "Slime1", "start": 0, "count": 1})")["entries"];
        return entries.items().empty() ? 0 : entries.items()[0]["value"].integer().value_or(0);
    };
    const LogCapture log;
    // The status of each write, and the best score that a read finds after them.
    std::vector<int> statuses;
    // The second outage shows that the end of the first makes the log ready to report a new one.
    for (const int outage : {1, 2}) {
        {
            // Lasts to the end of this block, so the score sent after it finds a disk that takes
            // writes again.
            const FullDisk full;
            for (int value = 1; value <= 5; ++value)
                statuses.push_back(score(value * outage));
            statuses.push_back(best());
        }
        statuses.push_back(score(10 * outage));
        statuses.push_back(best());
    }
    // Eight numbers for each outage: five failed writes, the best score still readable during it,
    // which is 0 and then 10, the 200 of the first write after it, and the new best, 10 and then
    // 20.
    EXPECT_EQ(statuses,
              (std::vector{500, 500, 500, 500, 500, 0, 200, 10, 500, 500, 500, 500, 500, 10, 200, 20}));
    // Ten failed writes leave two error lines, one for each outage.
    EXPECT_EQ(log.errors.size(), 2U);
    for (const std::string& line : log.errors)
        EXPECT_TRUE(line.starts_with("Calls that write fail: ")) << line;
    EXPECT_EQ(std::ranges::count(log.lines, std::string("Calls that write succeed again")), 2);
}

// Also those that the HTTP library makes before any route sees the request.
TEST_F(Service, EveryRefusalSaysWhyInTheDocumentedBody) {
    const std::string token = tokenOf(1);
    net::Request longHeader{
        .method = "POST", .headers = {{"X-Padding", std::string(9000, 'p')}}, .body = "{}"};
    net::Request longForm{.method = "POST",
                          .form = {{"s_key", access.reportKey}, {"message", std::string(9000, 'm')}}};
    // The address, the header and the form field of 9000 characters are too long in three places
    // and get three statuses: 414, 400 and 413. The long header comes without a token and still
    // gets 400, so it is refused before the token is looked at; the last case has the token as its
    // one fault.
    const std::vector<std::tuple<std::string, net::Request, int>> cases{
        {"/v1/unknown", {.method = "POST", .body = "{}"}, 404},
        {"/" + std::string(9000, 'a'), {}, 414},
        {std::string(wire::kTime), longHeader, 400},
        {std::string(wire::kReport), longForm, 413},
        {std::string(wire::kTime), {.method = "POST", .body = "{}"}, 401},
    };
    for (const auto& [path, request, status] : cases) {
        const net::Response response = send(path, request);
        EXPECT_EQ(response.status, status) << path.substr(0, 20);
        const Json body = Json::parse(response.body).value_or(Json());
        // The body repeats the status as its code, so a client can read the reason from the body
        // alone.
        EXPECT_EQ(body["code"].integer(), status) << response.body;
        EXPECT_FALSE(body["error"].text().value_or("").empty()) << response.body;
    }
}

// The operator's commands run while the server does, and a listing that is read slowly holds up no write.
TEST_F(Service, ASlowlyReadListingHoldsUpNoPlayer) {
    const std::string token = tokenOf(1);
    // With subjects of 200 characters the listing is over 300,000 bytes, while a Linux pipe holds
    // 64 KiB by default. The command therefore stops in the middle of printing until the test
    // reads on.
    constexpr int kReports = 1500;
    operate([](service::Database& db) {
        for (int number = 0; number < kReports; ++number)
            service::records::addReport(db, {.player = "p", .subject = std::string(200, 's')});
    });
    // Starts the server's own program as a second process on the same database file.
    const std::string command = fmt::format("'{}' --db '{}' reports", SERVER, folder / "service.db");
    FILE* listing = popen(command.c_str(), "r");
    ASSERT_NE(listing, nullptr);
    // Once anything has come, the listing is being printed, with far more left than the pipe holds.
    int waiting = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // FIONREAD tells how many bytes wait in the pipe without taking them; taking them would let
    // the command print on. The time limit ends the wait if nothing ever comes.
    while (ioctl(fileno(listing), FIONREAD, &waiting) == 0 && waiting == 0 &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(waiting, 0);

    for (int value = 1; value <= 3; ++value) {
        EXPECT_EQ(
            as(token, wire::kWriteStatistics, fmt::format(R"({{"statistics": {{"Slime1": {}}}}})", value))
                .status,
            200);
    }
    // It reads a page at a time, so it lists what came after it began, and holds no more than a page.
    operate(
        [](service::Database& db) { service::records::addReport(db, {.player = "p", .subject = "late"}); });
    std::string listed;
    // The letter is an int so that EOF differs from the byte 0xFF. The pipe is read to its end
    // before pclose, since closing it earlier would break off the command, and its exit status
    // would not be 0.
    for (int letter = 0; (letter = std::fgetc(listing)) != EOF;)
        listed += static_cast<char>(letter);
    EXPECT_EQ(pclose(listing), 0);
    // One line for each of the 1500 reports and one for the late one, which was added while the
    // command was stalled.
    EXPECT_EQ(std::ranges::count(listed, '\n'), kReports + 1);
    EXPECT_TRUE(listed.ends_with("  p  late\n")) << listed.substr(listed.size() - 100);
}

// A reader that stops early, as `head` does, ends the command as it prints; by then the archive is saved.
TEST_F(Service, AReportsArchiveIsSavedPrivatelyEvenWhenItsReaderStopsEarly) {
    const std::string archive("PK\0\3zipped", 10);
    operate([&](service::Database& db) {
        service::records::addReport(
            db, {.player = "p", .message = std::string(300 << 10, 'm'), .archive = archive});
    });
    const auto saved = folder / "report.zip";
    // The message is 307,200 bytes, far more than a pipe holds, so head leaves while the command
    // is still printing. The shell reports the status of head, the last in the pipeline, so the
    // command's broken end does not show in it.
    const std::string command = fmt::format("'{}' --db '{}' report 1 --archive '{}' | head -c 1 >/dev/null",
                                            SERVER, folder / "service.db", saved);
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream file(saved, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), archive);
    // Exactly read and write for the owner, with nothing for the group or others.
    EXPECT_EQ(std::filesystem::status(saved).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Also when the link is the operator's own: the archive replaces it, and its target keeps its bytes.
TEST_F(Service, AReportsArchiveIsSavedInPlaceOfALinkAndNotThroughIt) {
    operate([&](service::Database& db) {
        service::records::addReport(db, {.player = "p", .message = "m", .archive = "zipped"});
    });
    const auto target = folder / "notes.txt";
    const auto saved = folder / "report.zip";
    std::ofstream(target) << "mine";
    // The link stands where the archive is to go; a plain open for writing would follow it and
    // overwrite notes.txt.
    std::filesystem::create_symlink(target, saved);
    const std::string command = fmt::format("'{}' --db '{}' report 1 --archive '{}' >/dev/null", SERVER,
                                            folder / "service.db", saved);
    EXPECT_EQ(std::system(command.c_str()), 0);
    const auto bytesOf = [](const std::string& file) {
        std::ifstream read(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(read), {});
    };
    EXPECT_EQ(bytesOf(target), "mine");
    // This looks at the link itself, unlike reading the bytes, which would follow it.
    EXPECT_FALSE(std::filesystem::is_symlink(saved));
    EXPECT_EQ(bytesOf(saved), "zipped");
    // No file whose name merely begins like the archive's may stay behind beside it.
    for (const std::string& file : folder.files())
        EXPECT_FALSE(file.starts_with("report.zip.")) << file;
}

// Many more sockets than there are workers, some sending a byte now and then and some nothing, hold up no
// call; each is refused once its time is up.
TEST_F(Service, SlowAndIdleConnectionsHoldUpNoCall) {
    server.reset();
    // Two seconds for a request instead of the default, so that the refusals come within the
    // test's patience.
    server.emplace(service::Server::Options{
        .databaseFile = folder / "service.db", .access = access, .requestTime = std::chrono::seconds(2)});
    const std::string token = tokenOf(1);
    constexpr int kEach = 12;
    std::vector<std::unique_ptr<RawConnection>> slow;
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int connection = 0; connection < kEach; ++connection) {
        slow.push_back(std::make_unique<RawConnection>(server->port()));
        idle.push_back(std::make_unique<RawConnection>(server->port()));
    }
    // Turns false once the last byte of the slow heads is sent. If it is still true after the
    // call, the call was answered while they were being sent.
    std::atomic<bool> trickling = true;
    std::jthread trickle([&](const std::stop_token& stop) {
        // The head has no blank line at its end, so the request never becomes complete. It is 151
        // bytes, and at one byte in 50 ms it lasts over 7 seconds, well beyond the 2 that a
        // request is given.
        const std::string head =
            "POST /v1/time HTTP/1.1\r\nHost: loopback\r\nX-Padding: " + std::string(100, 'p');
        for (std::size_t sent = 0; sent < head.size() && !stop.stop_requested(); ++sent) {
            for (const auto& connection : slow)
                connection->send(head.substr(sent, 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        trickling = false;
    });
    // Gives the server time to take in the connections, so that the call really has them beside
    // it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    EXPECT_TRUE(call(token, wire::kTime)["unixTime"].number().has_value());
    EXPECT_TRUE(trickling) << "the call waited for the slow senders";
    // The thread is stopped and joined first, so that nobody sends on the connections while their
    // answers are read.
    trickle.request_stop();
    trickle.join();
    for (const auto* group : {&slow, &idle}) {
        for (const auto& connection : *group) {
            // Reads until the server closes, so an answer of 408 that left the connection open
            // would hold the test until its receive timeout.
            const std::string answer = connection->receive();
            EXPECT_TRUE(answer.starts_with("HTTP/1.1 408")) << answer;
            EXPECT_NE(answer.find(R"({"code":408,)"), std::string::npos) << answer;
        }
    }
}

// Also a request that asks to be told to go on before it sends its body.
TEST_F(Service, ARequestThatComesInPiecesIsAnsweredWhole) {
    const std::string token = tokenOf(1);
    const RawConnection connection(server->port());
    connection.send("POST /v1/time HTTP/1.1\r\nHost: loopback\r\nAuthorization: Bearer " + token +
                    "\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n");
    // Reading stops at the blank line that ends the interim answer. The body is sent after that,
    // as a client that asks first would do, and in two pieces, to show that the server waits for
    // the declared 2 bytes.
    EXPECT_TRUE(connection.receive("\r\n\r\n").starts_with("HTTP/1.1 100 Continue"));
    connection.send("{");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    connection.send("}");
    // Told once to go on.
    const std::string answer = connection.receive();
    // A second 100 Continue would stand at the start of this text instead of the 200.
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 OK")) << answer;
    EXPECT_NE(answer.find(R"({"unixTime":)"), std::string::npos) << answer;
}

// Answered from the head alone, at once, with the body unsent or cut short: a length over the address's own
// limit, two lengths or one beside another framing, lines that end in a bare line feed, an upload without a
// token that opens an account, a method that the address does not take.
TEST_F(Service, ARequestThatCannotBeTakenIsRefusedAtOnceWithItsBody) {
    const std::string token = tokenOf(1);
    const std::string head = "Host: loopback\r\nAuthorization: Bearer " + token + "\r\n";
    // endsSending closes the sending half after the request, which is how a body or head that
    // stops short becomes known as such. allowed is the expected Allow header, empty where none is
    // checked.
    struct Case {
        std::string request;
        bool endsSending;
        int status;
        std::string_view allowed;
    };
    // The size limit belongs to the address: 4194304 bytes are too many for the time, while the
    // upload address refuses 4194305 for size and 4194304 for its missing or unknown token. An
    // unknown address gets 404 even with DELETE, so the address is judged before the method.
    const std::vector<Case> cases{
        {"POST /v1/time HTTP/1.1\r\n" + head + "Content-Length: 4194304\r\n\r\n", false, 413, ""},
        {"POST /v1/time HTTP/1.1\r\n" + head + "Content-Length: 262145\r\n\r\n{", false, 413, ""},
        {"PUT /v1/files/content HTTP/1.1\r\n" + head + "Content-Length: 4194305\r\n\r\n", false, 413, ""},
        {"POST /v1/time HTTP/1.1\r\n" + head + "Content-Length: 2\r\nContent-Length: 5\r\n\r\n{}", false, 400,
         ""},
        {"POST /v1/time HTTP/1.1\r\n" + head + "Content-Length: 5\r\nContent-Length: 2\r\n\r\n{}", false, 400,
         ""},
        {"POST /v1/time HTTP/1.1\r\n" + head + "Content-Length: 2, 5\r\n\r\n{}", false, 400, ""},
        {"POST /v1/time HTTP/1.1\r\n" + head + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n",
         false, 400, ""},
        {"POST /v1/time HTTP/1.1\r\n" + head + "Content-Length: 10\r\n\r\n{}", true, 400, ""},
        // Its body holds the end of a head as CR LF would have it.
        {"POST /v1/time HTTP/1.1\nHost: loopback\nContent-Length: 8\n\n{}\r\n\r\n  ", false, 400, ""},
        {"PUT /v1/files/content HTTP/1.1\r\nHost: loopback\r\nAuthorization: Bearer " + std::string(40, 'w') +
             "\r\nContent-Length: 4194304\r\nExpect: 100-continue\r\n\r\n",
         false, 401, ""},
        {"PUT /v1/files/content HTTP/1.1\r\nHost: loopback\r\nContent-Length: 4194304\r\n\r\n", false, 401,
         ""},
        {"POST /v1/ti", true, 400, ""},
        {"DELETE /v1/time HTTP/1.1\r\n" + head + "\r\n", false, 405, "POST"},
        {"GET /v1/login HTTP/1.1\r\n" + head + "\r\n", false, 405, "POST"},
        {"OPTIONS /v1/files/content HTTP/1.1\r\n" + head + "\r\n", false, 405, "GET, PUT"},
        {"DELETE /v1/unknown HTTP/1.1\r\n" + head + "\r\n", false, 404, ""},
    };
    for (const auto& [request, endsSending, status, allowed] : cases) {
        const RawConnection connection(server->port());
        connection.send(request);
        if (endsSending) connection.endSending();
        // The clock starts when the request has been sent, and receive returns when the server
        // closes, so the time covers both the answer and the end of the connection.
        const auto sent = std::chrono::steady_clock::now();
        const std::string answer = connection.receive();
        const auto waited = std::chrono::steady_clock::now() - sent;
        // Shows the request line and the last 50 characters, since many cases differ only near
        // their end. The min keeps the start of the cut within the text for a request such as POST
        // /v1/ti, which has 11 characters.
        const std::string shown = request.substr(0, request.find('\r')) + " … " +
                                  request.substr(request.size() - std::min<std::size_t>(request.size(), 50));
        EXPECT_TRUE(answer.starts_with(fmt::format("HTTP/1.1 {} ", status))) << shown << "\n" << answer;
        EXPECT_NE(answer.find(fmt::format(R"({{"code":{},"error":")", status)), std::string::npos) << shown;
        if (!allowed.empty()) {
            EXPECT_NE(answer.find(fmt::format("Allow: {}\r\n", allowed)), std::string::npos) << shown;
        }
        // Far less than the request's time, which a refusal awaiting the body would take.
        EXPECT_LT(waited, std::chrono::seconds(5)) << shown;
    }
    // After all the refusals an ordinary call with the same token still succeeds.
    EXPECT_TRUE(call(token, wire::kTime)["unixTime"].number().has_value());
}

// Many callers that go on sending large bodies hold up no call beside them.
TEST_F(Service, BodiesThatKeepComingHoldUpNoCall) {
    const std::string token = tokenOf(1);
    const std::string length = fmt::format("Content-Length: {}\r\n\r\n", wire::kLargestFile);
    // Both heads announce the largest file and neither can be accepted: the first has no token,
    // the second a wrong one. The server thus gets bodies that it has no use for.
    const std::array<std::string, 2> heads{
        "POST /v1/time HTTP/1.1\r\nHost: loopback\r\n" + length,
        "PUT /v1/files/content HTTP/1.1\r\nHost: loopback\r\nAuthorization: Bearer wrong\r\n" + length,
    };
    const std::string body(wire::kLargestFile, 'b');
    constexpr int kSenders = 32;
    std::vector<std::jthread> senders;
    senders.reserve(kSenders);
    for (int sender = 0; sender < kSenders; ++sender) {
        // The capture binds to the element of heads itself, which outlives the threads, so a
        // thread does not depend on the loop's variable. Even senders take the first head and odd
        // ones the second.
        senders.emplace_back([&, &head = heads.at(sender % 2)](const std::stop_token& stop) {
            // A new connection for each round. When the server closes one early, the rest of the
            // send fails without a signal and the next round begins.
            while (!stop.stop_requested()) {
                const RawConnection connection(server->port());
                connection.send(head);
                connection.send(body);
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const std::string request = "POST /v1/time HTTP/1.1\r\nHost: loopback\r\nAuthorization: Bearer " + token +
                                "\r\nContent-Length: 2\r\n\r\n{}";
    std::vector<std::chrono::steady_clock::duration> waits;
    for (int round = 0; round < 25; ++round) {
        // Measured from before the connection is made, so the time includes any wait to be
        // accepted.
        const auto sent = std::chrono::steady_clock::now();
        const RawConnection connection(server->port());
        connection.send(request);
        EXPECT_TRUE(connection.receive().starts_with("HTTP/1.1 200 OK"));
        waits.push_back(std::chrono::steady_clock::now() - sent);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Destroying a jthread asks it to stop and joins it, so no sender is running after this line.
    senders.clear();
    // Sorted for the median, which is element 12 of 25; a few rounds slowed by the machine do not
    // decide the result.
    std::ranges::sort(waits);
    // Reading each sender's body to its end before the next took a call 150 ms and more.
    EXPECT_LT(waits[waits.size() / 2], std::chrono::milliseconds(50))
        << std::chrono::duration_cast<std::chrono::milliseconds>(waits[waits.size() / 2]).count() << " ms";
}

// A download that its caller never takes holds no worker, and is still there for it to take.
TEST_F(Service, AnswersThatAreNotTakenHoldUpNoCall) {
    const std::string token = tokenOf(1);
    const std::string backup = largestBackup();
    upload(token, backup);

    // Four times as many as the workers.
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int connection = 0; connection < 16; ++connection) {
        // The small receive buffer fills at once, and the rest of the backup has to wait on the
        // server's side.
        stalled.push_back(std::make_unique<RawConnection>(server->port(), 4096));
        stalled.back()->send("GET /v1/files/content HTTP/1.1\r\nHost: loopback\r\nAuthorization: Bearer " +
                             token + "\r\n\r\n");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int round = 0; round < 3; ++round) {
        const auto sent = std::chrono::steady_clock::now();
        // Three calls in turn, each to be answered within 2 seconds while the 16 downloads stand
        // still.
        EXPECT_TRUE(call(token, wire::kTime)["unixTime"].number().has_value());
        EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(2));
    }
    // The first download has waited longest and must still come complete. The backup stands at the
    // end of the answer, behind the headers, so a missing or changed byte in it would show.
    const std::string answer = stalled.front()->receive();
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 OK")) << answer.substr(0, 200);
    EXPECT_TRUE(answer.ends_with(backup)) << answer.size();
}

// Past the room that answers not taken may hold, a fetch is refused at once, saying when to ask again, while
// calls go on; an answer that is taken, and one whose caller goes, give their room back.
TEST_F(Service, AFetchPastTheRoomOfAnswersNotTakenIsRefusedUntilOneGoes) {
    server.reset();
    // Room for two answers of the largest size, so two stalled downloads fill it and a third has
    // to be refused.
    server.emplace(
        service::Server::Options{.databaseFile = folder / "service.db",
                                 .access = access,
                                 .answerRoom = 2 * service::largestAnswer("GET", wire::kFileContent)});
    const std::string token = tokenOf(1);
    const std::string backup = largestBackup();
    upload(token, backup);
    // Each has begun to take its answer, and stops once its small buffer is full.
    struct Fetch {
        std::unique_ptr<RawConnection> connection;
        // The head of the answer, and whatever part of the body came with it; rest puts it before
        // the remainder, so that the whole answer can be compared.
        std::string begun;
    };
    const auto stalledFetch = [&] {
        Fetch fetch{std::make_unique<RawConnection>(server->port(), 4096)};
        fetch.connection->send("GET /v1/files/content HTTP/1.1\r\nHost: loopback\r\nAuthorization: Bearer " +
                               token + "\r\n\r\n");
        // Waiting for the end of the head makes sure that the server has decided about this fetch
        // before the test makes the next one.
        fetch.begun = fetch.connection->receive("\r\n\r\n");
        return fetch;
    };
    const auto isBeingSent = [](const Fetch& fetch) { return fetch.begun.starts_with("HTTP/1.1 200 OK"); };
    const auto rest = [](const Fetch& fetch) { return fetch.begun + fetch.connection->receive(); };

    std::vector<Fetch> held;
    for (int fetch = 0; fetch < 2; ++fetch) {
        held.push_back(stalledFetch());
        EXPECT_TRUE(isBeingSent(held.back()));
    }
    // A refusal is short and the connection closes after it, so it can be read to its end although
    // the two held answers still stand.
    const std::string refused = rest(stalledFetch());
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 503 ")) << refused;
    EXPECT_NE(refused.find("\r\nRetry-After: "), std::string::npos) << refused;
    EXPECT_NE(refused.find(R"({"code":503,"error":")"), std::string::npos) << refused;
    EXPECT_TRUE(call(token, wire::kTime)["unixTime"].number().has_value());

    // Reading an answer to its end frees its room, which the next fetch then takes.
    EXPECT_TRUE(rest(held.front()).ends_with(backup));
    const Fetch first = stalledFetch();
    EXPECT_TRUE(isBeingSent(first));
    // Destroying the connection closes the socket with most of the answer unread, the other way in
    // which room is given back.
    held.back().connection.reset();
    // The gate's thread learns soon that a caller has gone, but not always before the next fetch is made.
    Fetch second;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    do {
        // Assigning the new fetch closes the refused one before it, so attempts do not pile up.
        second = stalledFetch();
    } while (!isBeingSent(second) && std::chrono::steady_clock::now() < giveUp);
    // The two that took over the room have to come complete as well.
    EXPECT_TRUE(rest(first).ends_with(backup));
    EXPECT_TRUE(rest(second).ends_with(backup));
}

// A fetch reads beside a write that is still going on, and calls go on beside uploads that wait for it, many
// more than the workers: files and reports have workers of their own.
TEST_F(Service, FetchesAndCallsGoOnBesideAWriteAndTheUploadsThatWaitForIt) {
    const std::string token = tokenOf(1);
    upload(token, "backup");
    std::promise<void> begun;
    std::promise<void> ended;
    std::jthread writer([&] {
        // Holds a write transaction on the server's own database until the test lets it end. The
        // promise is set inside it, so the test goes on once the write has really begun.
        server->database().transaction(service::Database::Access::Write, [&] {
            begun.set_value();
            // The 5 seconds end the write even if the test never gets to its signal. They are
            // longer than the 2 allowed below, so a fetch or call that waited for the write would
            // be noticed.
            ended.get_future().wait_for(std::chrono::seconds(5));
        });
    });
    begun.get_future().wait();
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(as(token, wire::kFileContent, "", "GET").body, "backup");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "the fetch waited";
    std::vector<std::unique_ptr<RawConnection>> uploads;
    // Twelve uploads, three times the workers that answer calls, none with an initiate before it;
    // the upload made at the top was finalized.
    for (int connection = 0; connection < 12; ++connection) {
        uploads.push_back(std::make_unique<RawConnection>(server->port()));
        uploads.back()->send("PUT /v1/files/content HTTP/1.1\r\nHost: loopback\r\nAuthorization: Bearer " +
                             token + "\r\nContent-Length: 1\r\n\r\nu");
    }
    // Lets the uploads reach the point where they wait for the write.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    start = std::chrono::steady_clock::now();
    EXPECT_TRUE(call(token, wire::kTime)["unixTime"].number().has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "the call waited";
    ended.set_value();
    writer.join();
    // They are answered after the write has ended, with 409 as no upload is open, so waiting did
    // not lose them.
    for (const auto& connection : uploads)
        EXPECT_TRUE(connection->receive().starts_with("HTTP/1.1 409 ")) << "no upload has begun";
}

// A request's time grows with its size, so a large upload over a slow line arrives; a small one that is as
// slow does not.
TEST_F(Service, ALargeRequestHasTheTimeThatItsSizeNeeds) {
    server.reset();
    // A base time of 300 ms, short enough for both requests to outlast it.
    server.emplace(service::Server::Options{.databaseFile = folder / "service.db",
                                            .access = access,
                                            .requestTime = std::chrono::milliseconds(300)});
    const std::string token = tokenOf(1);
    // Without an open upload the content would be answered with 409 even if it arrived in time.
    call(token, wire::kInitiateUpload, kFile);
    const std::string head = "Host: loopback\r\nAuthorization: Bearer " + token + "\r\n";

    const RawConnection upload(server->port());
    constexpr std::size_t kPiece = 4 << 10;
    // Twelve pieces of 4 KiB, one in 100 ms, take 1.2 seconds for 49,152 bytes: four times the
    // base time, which the announced length has to extend.
    constexpr int kPieces = 12;
    upload.send(fmt::format("PUT /v1/files/content HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n", head,
                            kPiece * kPieces));
    const RawConnection small(server->port());
    // Announces 2 bytes and sends one. It waits as long as the upload beside it, but its size
    // earns it no such extension.
    small.send("POST /v1/time HTTP/1.1\r\n" + head + "Content-Length: 2\r\n\r\n{");
    for (int piece = 0; piece < kPieces; ++piece) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        upload.send(std::string(kPiece, 'u'));
    }
    EXPECT_TRUE(upload.receive().starts_with("HTTP/1.1 200 OK"));
    EXPECT_TRUE(small.receive().starts_with("HTTP/1.1 408 "));
}

} // namespace

// A read that is still open neither holds up another read nor a write, and keeps seeing what it began with.
TEST(ServiceDatabase, ReadsRunSideBySideAndBesideAWrite) {
    const TempFolder folder;
    service::Database db(folder / "service.db");
    // Counts the players through whichever transaction the calling thread has open.
    const auto players = [&db] { return db.integer("SELECT count(*) FROM players"); };
    std::promise<void> opened;
    std::promise<void> othersDone;
    std::int64_t before = -1;
    std::int64_t after = -1;
    bool othersCameBetween = false;
    // Keeps one read open around the work of the other thread: it counts, says that it is open,
    // waits, and counts again in the same transaction.
    std::jthread reader([&] {
        db.transaction(service::Database::Access::Read, [&] {
            before = players();
            opened.set_value();
            // The wait ends after 10 seconds at the latest. If the transactions below were held up
            // by this read, the flag would stay false and the test would fail instead of hanging.
            othersCameBetween =
                othersDone.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
            after = players();
        });
    });
    opened.get_future().wait();

    std::int64_t seenBeside = -1;
    std::int64_t seenAfterWrite = -1;
    db.transaction(service::Database::Access::Read, [&] { seenBeside = players(); });
    // A login creates the player, so this write changes the count from 0 to 1 while the reader's
    // transaction is open.
    db.transaction(service::Database::Access::Write, [&] { service::accounts::logIn(db, customId(1)); });
    db.transaction(service::Database::Access::Read, [&] { seenAfterWrite = players(); });
    othersDone.set_value();
    // The join comes before the checks, because before, after and the flag are plain variables
    // that the reader's thread writes.
    reader.join();

    EXPECT_TRUE(othersCameBetween);
    EXPECT_EQ(seenBeside, 0);
    EXPECT_EQ(seenAfterWrite, 1);
    EXPECT_EQ(before, 0);
    // Still 0, although the write was finished before this second count: the open read keeps to
    // the state it began with, while a new read sees 1.
    EXPECT_EQ(after, 0);
    // A query outside a transaction is refused with a logic_error, so every use of the database
    // has to go through transaction.
    EXPECT_THROW(players(), std::logic_error);
}
