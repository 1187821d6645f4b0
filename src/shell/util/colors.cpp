/*
 * Wraps texts in colour tags, one fixed colour for each meaning. The versions that return a string
 * go through StrC::colored, while those that take a RopeText write the tag into the caller's
 * buffer piece by piece. Both share the named constants of the header for the stage bonuses.
 */
#include "shell/util/colors.h"

#include "shell/util/color_utility.h"
#include "shell/util/rich_text.h"
#include "shell/util/rope_text.h"

namespace QVRColor {
namespace {

RopeText& appendColored(RopeText& buffer, std::string_view hex, std::string_view text) {
    return buffer.Append("<color=#").Append(hex).Append('>').Append(text).Append("</color>");
}

} // namespace

std::string NoNum(std::string_view s) {
    return StrC::colored("F0706B", s);
}

std::string NumPlus(std::string_view s) {
    // The same digits as KakurituMapBonusStr but written out here, so changing one leaves the
    // other alone.
    return StrC::colored("8DF", s);
}

std::string NumMinus(std::string_view s) {
    return StrC::colored("F86", s);
}

std::string ITEM(std::string_view s) {
    return StrC::colored("97DEFF", s);
}

std::string B(std::string_view s) {
    return StrC::colored("FD8", s);
}

std::string Red(std::string_view s) {
    return StrC::colored(RedStr, s);
}

std::string BaseMapBonus(std::string_view s) {
    return StrC::colored(BaseMapBonusStr, s);
}

std::string KakurituMapBonus(std::string_view s) {
    return StrC::colored(KakurituMapBonusStr, s);
}

std::string BossEtcMapBonus(std::string_view s) {
    return StrC::colored(bosstcMapBonusStr, s);
}

RopeText& BaseMapBonus(RopeText& fs, std::string_view s) {
    return appendColored(fs, BaseMapBonusStr, s);
}

RopeText& KakurituMapBonus(RopeText& fs, std::string_view s) {
    return appendColored(fs, KakurituMapBonusStr, s);
}

Color setHax(std::string_view hexColor) {
    // Takes the digits alone: "#FFDD88" has seven characters, a length that gives black.
    return QVREngineAPI::ColorUtility::getColorFromHexHtmlFaster_NonSharp(hexColor);
}

} // namespace QVRColor
