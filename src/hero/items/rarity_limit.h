// The words with which the item list and the chooser refuse what is too rare for them.
#pragma once

#include "data/localize.h"
#include "engine/core/strings.h"

// The text is written for rarity 5 in every language.
inline std::string tooRareText(int lowestRefused) {
    return engine::replaceAll(L::Main("5LV以上のアイテムは未実装です"), "5", engine::toText(lowestRefused));
}
