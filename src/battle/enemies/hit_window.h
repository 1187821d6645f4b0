// Tells enemies and their shots whether touching the hero's attack area hurts at this moment.
// The area and the guarded sword themselves are known by their contact kinds.
#pragma once

namespace EneHitObjMana {

// True while a swing's hit window is open.
bool IsHitOK_MyNormalAtkRange();

} // namespace EneHitObjMana
