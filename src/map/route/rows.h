// Enters new nodes in their world's rows. A row keeps the order of its nodes' predecessors, so that
// branches never cross.
#pragma once

class MRS_GroupOne_OPD;

namespace MRS_GenerateMapOne {

// Gives the group's nodes their columns and, where there is a screen, their icons.
void GenerateMapInfoOne_SettingGroup_FromGroup(MRS_GroupOne_OPD& newGroup);

} // namespace MRS_GenerateMapOne
