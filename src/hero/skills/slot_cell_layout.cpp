/*
 * Lays a skill slot over one node: the background and a faint lock get their pictures here, while
 * the skill, star and gauge images start without one.
 */
#include "hero/skills/slot_cell.h"
#include "shell/widgets/kit.h"

using namespace kit;

SkillCahngeWindow_SoubiSkillSlotOne& buildSkillSlotFace(Node& face, int slotID) {
    auto& cell = face.add<SkillCahngeWindow_SoubiSkillSlotOne>();
    cell.slotID = slotID;
    cell.backImage = &sliced(face, fill(), "ui/cell_warm");
    cell.lockIco = &icon(face, fill(28), "ui/lock");
    cell.lockIco->color.a = 0.45f;
    cell.ico = &icon(face, fill(11));
    cell.starIcoImage = &icon(face, topLeft(-5, -5, 40, 40));
    cell.bonusLVIco = &icon(face, bottom(-4, 88, 21));
    return cell;
}
