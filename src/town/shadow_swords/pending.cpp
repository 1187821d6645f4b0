/*
 * Ignores the sword, the marked items and the cost alike.
 */
#include "town/shadow_swords/upgrade_window.h"

void LayerUI_ZidouKougekiKyouka::OpenAndPlusEXP(DataVI38W::ItemEXPType, const engine::OrderedSet<int>&,
                                                double) {}
