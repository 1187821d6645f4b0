/*
 * Checks how form replies are split into pairs, and how single and retrying posts report their
 * outcome. The fixture puts an HTTP client into the scene and appends each reply to one string, so
 * a single comparison covers content, order and number of replies. Frames or seconds must be run
 * for a network reply to arrive.
 */
#include "debug/switches.h"
#include "engine/core/clock.h"
#include "engine/net/http.h"
#include "online/own_server/retrying_form.h"
#include "shell/util/log.h"
#include "support/canned_server.h"
#include "support/world_test.h"

using WWWMana::BomMode;
using WWWMana::Dict;

namespace {

// As "[a:1,^a:1]", where ^ is a byte order mark.
std::string textOf(const Dict* reply) {
    // A null reply is how a failed request reaches the callback.
    return reply ? engine::replaceAll(QVRLog::GetStr(*reply), QVRLog::GetBOMStr(), "^") : "failed";
}

class FormClient : public WorldTest {
protected:
    FormClient() {
        engine::net::HttpClient::lockstepSeconds = 10;
        root.add<engine::net::HttpClient>();
    }

    std::string replies;
    const WWWMana::ReplyFunc note = [this](const Dict* reply) { replies += textOf(reply) + " "; };
};

} // namespace

TEST(FormReply, IsSplitIntoPairs) {
    // A value runs from the first equals sign to the end of its part, and a repeated key keeps its
    // place but takes the later value: a=1=2 followed by a=4= gives a:4=. Empty parts share one
    // empty key. A body with no equals sign gives no pairs, yet a bare x beside a real pair
    // becomes a key with an empty value.
    const std::tuple<std::string_view, BomMode, std::string_view> kCases[]{
        {"no pairs", BomMode::EveryKey, "[]"},
        {"a=1=2&b=3&&a=4=&", BomMode::None, "[a:4=,b:3,:]"},
        {"a=1&b=2", BomMode::FirstKey, "[a:1,^a:1,b:2]"},
        {"x&a=1", BomMode::FirstKey, "[x:,^x:,a:1]"},
        {"\uFEFFa=1&b=2", BomMode::EveryKey, "[^a:1,a:1,b:2,^b:2]"},
    };
    for (const auto& [body, mode, pairs] : kCases) {
        const Dict reply = WWWMana::parseReply(body, mode);
        EXPECT_EQ(textOf(&reply), pairs) << body;
    }
}

TEST_F(FormClient, AnswersEachRequestOnceAndSendsNothingThatItCannotOrMayNot) {
    const CannedServer server("k=v");
    WWWMana::POST(root, note, server.address, BomMode::None);
    runFrames(2);
    // No frame runs after this post or the next, so both failures have to be reported inside the
    // calls themselves.
    WWWMana::POST(root, note, server.address, {{"a", "b"}}, "no such file", "zip5");
    DebugCheckBox::inst->isDebugDisabledNet = true;
    WWWMana::POST(root, note, server.address, {{"a", "b"}}, BomMode::None);
    DebugCheckBox::inst->isDebugDisabledNet = false;
    EXPECT_EQ(replies, "[k:v] failed failed ");
    EXPECT_EQ(server.requests, 1);
}

TEST_F(FormClient, ARetryingPostPausesLongerEachTimeAndThenGivesUp) {
    const std::string closedPort = SilentServer().address;
    ReWWW form(closedPort, 5);
    EXPECT_TRUE(form.POST(note, BomMode::None));
    // Refused while the first post is still trying, and without a reply of its own, which is why
    // one "failed" is expected at the end.
    EXPECT_FALSE(form.POST(note, BomMode::None));
    // The pauses add up to 12 seconds. At 11.9 the form is still busy, and at 12.4 it has given
    // up.
    runSeconds(1.0 + 1.45 + 1.9 + 2.35 + 5.3 - 0.1);
    EXPECT_TRUE(form.IsNow());
    runSeconds(0.5);
    EXPECT_FALSE(form.IsNow());
    EXPECT_EQ(replies, "failed ");
}
