// The lower half of the status window.
#pragma once

class LayerUI_Status;

// Builds the equipment list and the skill grid on the window's body, from `top` down to its foot.
void buildSlotLists(LayerUI_Status& status, float top);
