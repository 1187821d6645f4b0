/*
 * Steps a Typewriter through short texts and checks what it shows or when it moves on; the helper
 * swaps the hiding mark for a bar, so an expected list reads as the bar's way through the text.
 */
#include "shell/windows/typewriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Everything shown on the way, with "|" where the hidden part begins.
std::vector<std::string> steps(std::string_view text) {
    Typewriter typewriter;
    typewriter.start(text);
    std::vector<std::string> shown;
    while (!typewriter.isComplete() && shown.size() < 50) {
        if (!typewriter.advance(1)) continue;
        std::string step = typewriter.shown();
        // Only the first mark, 11 characters long, is swapped; one repeated after a colour tag
        // stays in the expected text.
        shown.push_back(step.replace(step.find("<alpha=#00>"), 11, "|"));
    }
    return shown;
}

} // namespace

TEST(Typewriter, RevealsWholeCharactersAndWholeTags) {
    using Steps = std::vector<std::string>;
    EXPECT_EQ(steps("剣a"), (Steps{"|剣a", "剣|a", "剣a|"}));
    EXPECT_EQ(steps("<color=#F00>a"),
              (Steps{"|<color=#F00><alpha=#00>a", "<color=#F00>|a", "<color=#F00>a|"}));
    EXPECT_EQ(steps("1<2"), (Steps{"|1<2", "1|<2", "1<|2", "1<2|"}));
    EXPECT_EQ(steps("a</slow><nobr>"), (Steps{"|a<nobr>", "a|<nobr>", "a<nobr>|"}));
    EXPECT_EQ(steps(""), Steps{});
}

TEST(Typewriter, PausesAtASlowTagAndNeverShowsIt) {
    Typewriter typewriter;
    typewriter.start("a</slow>b</slow>c");
    typewriter.advance(1);
    typewriter.advance(1);
    // Waiting time adds up over calls: 0.7 is too short, 0.77 is enough.
    EXPECT_FALSE(typewriter.advance(0.7f));
    EXPECT_TRUE(typewriter.advance(0.07f));

    typewriter.start("a</slow>b");
    typewriter.finish();
    EXPECT_EQ(typewriter.shown(), "ab");
    EXPECT_TRUE(typewriter.isComplete());
}
