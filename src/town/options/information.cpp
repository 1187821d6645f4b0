/*
 * Puts together the texts of the information boxes and opens the pages that lie outside the game.
 * The boxes for the hint, the credits, the updates and the licences go through inform, which shows
 * the text and plays the click. The privacy button has a box of its own because it needs a
 * confirming button, and the review button goes straight to the store.
 */
#include "town/options/information.h"

#include "data/localize.h"
#include "online/addresses.h"
#include "online/sharing/sharing.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/rich_text.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"

using StrC::RT_Size;

namespace {

// This text is not localized. The adjacent literals join into one, so each piece needs its own
// space at the break.
constexpr std::string_view kLicences =
    "<size=90%>This game uses SDL, zlib and libunibreak (zlib licence); Box2D, cpp-httplib, fmt, Fontconfig, "
    "GLM, HarfBuzz, nlohmann-json, stb and toml++ (MIT licences); CLI11 and libzip (BSD licence); OpenAL "
    "Soft "
    "and libsndfile (GNU LGPL); FreeType (FreeType Licence); OpenSSL (Apache Licence 2.0); libcurl (curl "
    "licence) and SQLite (public domain). Its text is set in Noto Sans and Noto Sans CJK (SIL Open Font "
    "Licence), and its music is played on the MuseScore General sound font (MIT licence).";

// Each caller gives the box size that suits its text, so a text that grows may need a new size
// there.
void inform(std::string_view title, std::string_view text, engine::Vec2 size) {
    PopWindowMana::StartCommonTitleMesageTap(title, text).OP_SetWH(size.x, size.y).OP_AllTextOK();
    AudioMana_Sound::Sound_System_Click();
}

// Ends the indent and small size of the section before, writes the heading, then leaves an indent
// of 3% and a size of 65% open for the lines that follow. Those lines therefore need no tags of
// their own.
std::string section(std::string_view headingKey) {
    return "<indent=0%></size>" + L::Main(headingKey) + "\n<indent=3%><size=65%>";
}

std::string plansAndHistory() {
    std::string text = section("今後の予定");
    // These are localization keys, so a new plan also needs an entry in the texts.
    for (const char* plan : {"闘技場", "裏スキルショップ", "アイテムの追加", "スキルの追加", "ステージの追加",
                             "ランキング", "特殊なイベント"})
        text += L::Main(plan) + "\n";
    text += "\n" + section("アップデート履歴");
    // The newest version stands first, so a new line belongs above this one. The version numbers
    // are written out by hand and do not follow the running build.
    text += "1.4.0 : " + L::Main("闘技場") + " / " + L::Main("スキルの追加") + "\n";
    text += "1.3.6 : " + L::Main("アクセサリ") + "\n";
    text += "1.3.0 : " + L::Main("神殿") + " / " + L::Item("強化石") + "\n";
    text += "1.1.0 : " + L::Main("影の自動攻撃強化システム") + "\n";
    return text + "1.0.0 : " + L::Main("公開");
}

} // namespace

namespace OptionInformation {

void BUTTON_Hint() {
    inform(L::Main("ヒント"), L::Main("ヒント説明"), {880, 1240});
}

void BUTTON_Credit() {
    inform("",
           "<size=80%>" + L::Main("クレジット作者1") + "\n<indent=2%>" + L::Main("クレジット作者2") +
               "<indent=0%>\n\n" + L::Main("クレジット素材1") + "\n<indent=2%>" + L::Main("クレジット素材2"),
           {550, 650});
}

void BUTTON_UpdInfo() {
    inform(L::Main("アップデート履歴と予定"), plansAndHistory(), {700, 840});
}

void BUTTON_Copyright() {
    inform("<size=50%>" + L::Main("コピーライト") + "</size>", kLicences, {800, 700});
}

void BUTTON_Privacy() {
    // The page opens from the action of the yes button, not from the press that brings up this
    // box.
    PopWindowMana::StartCommonTitleMesageButton1(
        RT_Size(L::Main("プライバシポリシ"), 90), RT_Size(L::Main("ブラウザが開きます"), 90),
        L::Button("はい"), [] { SnsMana::OpenURL(QVRURL::url_privacy()); })
        .OP_SetWH(590, 450)
        .OP_CloseON()
        .OP_AllTextOK();
    AudioMana_Sound::Sound_System_Click();
}

void BUTTON_Rebyu() {
    AudioMana_Sound::Sound_System_Click();
    SnsMana::OpenReview();
}

void BUTTON_Share() {
    PopWindowMana::StartCommonTitleMesageTap("???", "???");
    AudioMana_Sound::Sound_System_Click();
}

} // namespace OptionInformation
