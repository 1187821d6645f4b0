#include "data/localize.h"
#include "data/localize_data.h"
#include "shell/widgets/kit.h"
#include "support/save_test.h"

using KitTest = SaveTest;

TEST_F(KitTest, FixedWordsFollowTheLanguageUntilTheLogicWritesItsOwn) {
    const auto& fixed = kit::label(root, kit::fill(), kit::kBody, kit::buttonText("はい"));
    auto& rewritten = kit::label(root, kit::fill(), kit::kBody, kit::buttonText("はい"));
    runFrames(1); // a layout is built, and may be shown, before there is a language

    L::Init(LocalizeDataMana::load());
    runFrames(1);
    EXPECT_EQ(fixed.text(), "Yes");

    rewritten.setText("120");
    L::ChangeLocalize(L::E::DE);
    runFrames(1);
    EXPECT_EQ(fixed.text(), "Ja");
    EXPECT_EQ(rewritten.text(), "120");
}
