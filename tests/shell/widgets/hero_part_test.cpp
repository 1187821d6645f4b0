/*
 * Checks how a hero's parts step through their pictures and which colours they wear. The chosen
 * colours are static and shared by the parts, so a test sets them before the parts update.
 */
#include "engine/scene/node.h"
#include "shell/widgets/hero_part.h"
#include "support/save_test.h"

using HeroPartTest = SaveTest;

TEST_F(HeroPartTest, AClipLoopsOrHoldsAndAMissingOneFallsBack) {
    const engine::Sprite pictures[2];
    engine::Node& node = root.addChild("身体");
    auto& part = node.add<MyPartAnime>();
    part.sr = &node.add<engine::SpriteRenderer>();
    part.defaultAnime = {.on = true, .animeTimeMax = 0.01f, .sp = {&pictures[0], &pictures[1]}};
    part.atk = part.defaultAnime;
    part.atk.loop = false;
    runFrames(1);

    const auto play = [&](MyPartAnime::MyAnimeString clip) {
        part.chAnime(clip);
        std::string frames;
        // The picture is read before each update, so the first character is the one shown as soon
        // as the clip is chosen.
        for (int i = 0; i < 6; ++i, part.UPD())
            frames += part.sr->sprite == pictures ? '0' : '1';
        return frames;
    };
    EXPECT_EQ(play(MyPartAnime::MyAnimeString::攻撃), "001111");
    // No clip was set for the jump, so the looping default plays instead.
    EXPECT_EQ(play(MyPartAnime::MyAnimeString::ジャンプ), "001010");
}

TEST_F(HeroPartTest, HeadAndCloakFollowTheChoiceEvenOneOutOfRange) {
    const HeroPicture hero = buildHeroPicture(root, 0);
    runFrames(1);
    // The index 99 is out of range and gives the head its first colour, while the cloak's 3 is
    // used as it is.
    MyPartAnime::TempColorNum = {99, 3};
    for (MyPartAnime* part : {&hero.karada, &hero.atama, &hero.manto})
        part->UPD();
    EXPECT_EQ(hero.karada.sr->color, engine::kWhite);
    EXPECT_EQ(hero.atama.sr->color, MyPartAnime::AtamaColorA[0]);
    EXPECT_EQ(hero.manto.sr->color, MyPartAnime::MantColorA[3]);
}

TEST_F(HeroPartTest, AChosenColourIsWornAfterARestart) {
    MyPartAnime::SetColorNum(1, 3);
    DataVIroSaveMana::AppCloseAndDataSaveAllCheck();
    // The choice in memory is cleared after saving, so the colour seen after the restart must come
    // from the save.
    MyPartAnime::TempColorNum = {};
    restart();

    const HeroPicture hero = buildHeroPicture(root, 0);
    runFrames(1);
    EXPECT_EQ(hero.manto.sr->color, MyPartAnime::MantColorA[3]);
}
