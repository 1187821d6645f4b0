// Writes what an item does. The item text table has a template for each TypeID, made of words in square
// brackets and of the marks [0] to [4] for the item's numbers; docs/authoring-content.md gives the forms.
#pragma once

#include <span>
#include <string>
#include <string_view>

class ItemOne;

// In the current language. What `boostedAttack` has over Num2 is shown after it as a bonus.
std::string effectText(const ItemOne& item, float boostedAttack);

// The words that a template may name.
std::span<const std::string_view> effectWords();
