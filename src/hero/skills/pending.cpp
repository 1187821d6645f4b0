/*
 * Ignores the three items it is given and opens nothing.
 */
#include "hero/skills/carry_over_window.h"

void StartBunusSkillWindow::Open(const ItemOne*, const ItemOne*, const ItemOne*) {}
