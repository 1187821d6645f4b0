// The boxes behind the status screen's two question marks.
#pragma once

// How equipment (soubi) is obtained, and that it is kept.
void BUTTON_SoubiQAndA();
// How skills are obtained and lost, and what opens their slots.
void BUTTON_SkillQAndA();
