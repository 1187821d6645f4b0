// The colours that the game's logic sets, and the colours that give a piece of text a meaning.
// Most names spell their value, in hexadecimal or as decimal channels; the marked ones do not.
#pragma once

#include "engine/core/color.h"
#include "engine/text/style.h"

#include <string>
#include <string_view>

class RopeText;

namespace QVRColor {

using engine::Color;

inline constexpr Color cFFE2AEFF = Color::rgba(0xFFE2AEFF);
inline constexpr Color cFFE090FF = Color::rgba(0xFFE090FF);
inline constexpr Color c9EECFFFF = Color::rgba(0x9EECFFFF);
inline constexpr Color cB0B0B000 = Color::rgba(0xB0B0B000);
inline constexpr Color c48688DFF = Color::rgba(0x48688DFF);
inline constexpr Color cFF7900FF = Color::rgba(0xFF7900FF);
inline constexpr Color cFFE300FF = Color::rgba(0xFFE300FF);
inline constexpr Color c331E0D40 = Color::rgba(0x331E0D40);
inline constexpr Color c1C100740 = Color::rgba(0x1C100740);
inline constexpr Color c00000050 = Color::rgba(0x00000050);
inline constexpr Color cFF6262FF = Color::rgba(0xFF6262FF);
inline constexpr Color cFB9E3FFF = Color::rgba(0xFB9E3FFF);
inline constexpr Color cB0E5FFFF = Color::rgba(0xB0E5FFFF);
inline constexpr Color cE5E9FFFF = Color::rgba(0xE5E9FFFF);
inline constexpr Color cACE7FFFF = Color::rgba(0xACE7FFFF);
inline constexpr Color cE0E0E0FF = Color::rgba(0xE0E0E0FF);
inline constexpr Color cE0E0E000 = Color::rgba(0xE0E0E000);
inline constexpr Color cF0B0B050 = Color::rgba(0xF04020B0); // unlike its name: the battle warning's red

inline constexpr Color c111{1, 1, 1, 1};
inline constexpr Color c1110{1, 1, 1, 0};
inline constexpr Color c11102{1, 1, 1, 0.2f};
inline constexpr Color c11103{1, 1, 1, 0.3f};
inline constexpr Color c11145{1, 1, 1, 0.45f};
inline constexpr Color c10505{1, 0.5f, 0.5f, 1};
inline constexpr Color c10605{1, 0.6f, 0.5f, 1};
inline constexpr Color c1085085{1, 0.85f, 0.85f, 1};
inline constexpr Color c050505 = Color::grey(0.5f);
inline constexpr Color c070707 = Color::grey(0.7f);
inline constexpr Color c080808 = Color::grey(0.8f);
inline constexpr Color c0001{0, 0, 0, 1};
inline constexpr Color c0000{0, 0, 0, 0};
inline constexpr Color c00003{0, 0, 0, 0.3f};
inline constexpr Color c00005{0, 0, 0, 0.5f};
inline constexpr Color c0025005{0, 0.25f, 0, 0.5f};

inline constexpr Color SkillSlotPowerGauge = Color::rgba(0xA3DAFFFF);

// The marks on an item that is new, and on one that is worn.
inline constexpr engine::TextGradient NewIco_GTX_ColorGradient{Color::rgb(0xFFD300), Color::rgb(0xFFD300),
                                                               Color::rgb(0xFF8800), Color::rgb(0xFF8800)};
inline constexpr engine::TextGradient EquipMark_GTX_ColorGradient{Color::rgb(0x8ECF8E), Color::rgb(0xEFFF8A),
                                                                  Color::rgb(0x41BC57), Color::rgb(0x91CF91)};

// For those who write their own tags.
inline constexpr const char* RedStr = "FF685D";
inline constexpr const char* BaseMapBonusStr = "FE6";
inline constexpr const char* KakurituMapBonusStr = "8DF";
inline constexpr const char* bosstcMapBonusStr = "6BF";

// A price that cannot be paid, or a level not yet reached.
std::string NoNum(std::string_view s);
// A value that goes up, and one that goes down.
std::string NumPlus(std::string_view s);
std::string NumMinus(std::string_view s);
// An item's name in a help text.
std::string ITEM(std::string_view s);
// Emphasis.
std::string B(std::string_view s);
// A warning.
std::string Red(std::string_view s);
// The three kinds of bonus on a stage: flat, by chance, and bosses and the rest.
std::string BaseMapBonus(std::string_view s);
std::string KakurituMapBonus(std::string_view s);
std::string BossEtcMapBonus(std::string_view s);
// These append to `fs`, and so allocate nothing.
RopeText& BaseMapBonus(RopeText& fs, std::string_view s);
RopeText& KakurituMapBonus(RopeText& fs, std::string_view s);

// The colour of 3, 6 or 8 hexadecimal digits.
Color setHax(std::string_view hexColor);

} // namespace QVRColor
