// The item and skill ids that rules refer to by name. An ending such as p2 marks the level.
// Saves hold these ids, so they never change.
#pragma once

namespace ItemIDC {

// Kind bands: blue stones, power stones, foot gear, hand gear, cloaks and swords.
inline constexpr int Type青石 = 100;
// A band spans a hundred TypeIDs, so this one covers 200 to 299.
inline constexpr int Type力石 = 200;
// This band and the next three are those for which ItemDataMana::IsSigenItem allows a single worn
// piece; a band added beside them has no such limit until it is listed there.
inline constexpr int Type足 = 32000;
inline constexpr int Type手 = 38000;
inline constexpr int Typeマント = 46000;
inline constexpr int Type剣 = 100000;

// The kind band of a TypeID, and its sub-type within the band.
constexpr int GetUType(int TypeID) {
    // Integer division drops the last two digits: 32015 becomes 32000, which equals Type足. Pass a
    // TypeID and not an item id: レザーブーツ has the id 32100, which would yield 32100, and that is no
    // band named here.
    return TypeID / 100 * 100;
}
constexpr int GetType2(int TypeID) {
    // These are the digits that GetUType drops, so the two results add up to the TypeID again:
    // 32015 gives 15.
    return TypeID % 100;
}

// Item ids are numbered apart from TypeIDs although the values overlap: 100 is both this item and
// the band Type青石.
inline constexpr int 青い欠片 = 100;
inline constexpr int 青い石 = 101;
inline constexpr int 青い護符 = 110;
inline constexpr int 青い護符p1 = 111;
inline constexpr int 大きな青い宝玉p3 = 253;
inline constexpr int 力の欠片 = 400;
inline constexpr int 力の石 = 401;
inline constexpr int 力の護符 = 410;
inline constexpr int 力の護符p1 = 411;
inline constexpr int 小さな力の宝玉p2 = 462;
inline constexpr int 力の宝玉 = 500;
inline constexpr int 大きな力の宝玉p3 = 553;
inline constexpr int 冒険者の靴 = 32000;
inline constexpr int レザーブーツ = 32100;
inline constexpr int レザーブーツp1 = 32101;
inline constexpr int ハンターブーツ = 32200;
inline constexpr int ハンターブーツp1 = 32201;
inline constexpr int 騎士のグリーブp2 = 33602;
inline constexpr int レザーグローブ = 38000;
inline constexpr int ハンターグローブ = 38100;
inline constexpr int ハンターグローブp1 = 38101;
inline constexpr int エルフの手袋p1 = 38401;
inline constexpr int 騎士のガントレットp1 = 39001;
inline constexpr int アダマンタイトのガントレット = 40100;
inline constexpr int 木の剣 = 101000;
inline constexpr int 冒険者の剣 = 101001;
inline constexpr int 鉄の剣 = 101002;
inline constexpr int グラディウス = 102000;
inline constexpr int グラディウスp1 = 102001;
inline constexpr int グラディウスp2 = 102002;
inline constexpr int グラディウスp3 = 102003;
inline constexpr int グラディウスp4 = 102004;
inline constexpr int シミター = 102500;
// An id cannot be worked out from the ending: here p1 sits on the round number 103000, whereas
// グラディウスp1 is one above its base.
inline constexpr int クレイモアp1 = 103000;
inline constexpr int クレイモアp2 = 103001;
inline constexpr int クレイモアp3 = 103002;
inline constexpr int ハルパー = 105300;
inline constexpr int ハルパーp1 = 105301;
inline constexpr int 見習い勇者のマント = 46100;
inline constexpr int 見習い勇者のマントp1 = 46101;
inline constexpr int 見習い勇者のマントp2 = 46102;
inline constexpr int 見習い勇者のマントp3 = 46103;
inline constexpr int 見習い勇者のマントp4 = 46104;
inline constexpr int 見習い勇者のマントp5 = 46105;
inline constexpr int 見習い勇者のマントp6 = 46106;
inline constexpr int 見習い勇者のマントp7 = 46107;
inline constexpr int 見習い勇者のマントp8 = 46108;
inline constexpr int 見習い勇者のマントp9 = 46109;
inline constexpr int 魔女のマント = 46340;
inline constexpr int 騎士のマント = 46710;
inline constexpr int 騎士のマントp1 = 46711;
inline constexpr int 勇者のマントp1 = 46121;
inline constexpr int 魔法の時計 = 2000;
inline constexpr int 王冠 = 3050;
inline constexpr int 黄金の小さな欠片 = 3150;
// The rings lie above ItemDataMana::OtherNumberLine, but they also pass the id test for isSkill in
// ItemOne, so it takes a BLV of 0 or less to keep a ring out of the skill draws.
inline constexpr int 通常リング = 999000;
inline constexpr int 壊れかけリング = 999001;
inline constexpr int リングEX = 999002;

} // namespace ItemIDC

namespace SkillID {

// The ids in this namespace lie above ItemDataMana::SkillNumberLine, 200000, which ItemOne
// requires before it marks a record as a drawable skill.
inline constexpr int メテオソード = 250000;
inline constexpr int ソードレイン = 250100;
inline constexpr int ソードレイン改 = 250120;
inline constexpr int 未知のエネルギー塊 = 250420;
inline constexpr int 未知のエネルギー塊p1 = 250421;
inline constexpr int 欠けた赤い水晶 = 250700;
inline constexpr int 闇のルーン = 250800;
inline constexpr int 精霊の書 = 250900;
inline constexpr int 欠けた青い水晶 = 250930;
inline constexpr int 欠けた黄い水晶 = 250960;
inline constexpr int ライトニング = 251000;
inline constexpr int 投げナイフ連射 = 252300;
inline constexpr int 投げナイフ分散 = 252400;
inline constexpr int 投げナイフ単射 = 252500;
inline constexpr int 投げナイフ単射p1 = 252501;
inline constexpr int 投げナイフ単射p2 = 252502;
inline constexpr int アダマンタイトのナイフ = 252530;
inline constexpr int 投げナイフ全方位 = 252600;
inline constexpr int 魔法発動装置 = 253100;
inline constexpr int 魔法発動装置p1 = 253101;
inline constexpr int 悪魔の書 = 253960;
inline constexpr int 魔法の矢 = 255100;
inline constexpr int 光の矢 = 255140;
inline constexpr int 矢の雨 = 255500;
inline constexpr int ディザスター = 255520;
inline constexpr int ホークアイ = 255601;
inline constexpr int レーザーロッド = 257100;
inline constexpr int Fレーザーロッド = 257140;
inline constexpr int 光の杖 = 257180;
inline constexpr int ドラゴンの杖 = 257220;
inline constexpr int 悪魔の杖 = 257260;
inline constexpr int 破壊の杖 = 257300;
inline constexpr int 千本切り = 365400;

} // namespace SkillID
