/*
 * Calls plain objects once a frame from two ordered lists: one runs UPD with the frame's time, the
 * other LUPD after the frame. Objects enter through the static Add calls and leave in their
 * destructor. Leaving only blanks the slot, and the next pass over that list drops the blanks.
 */
#include "shell/loop/update_loop.h"

#include "engine/core/clock.h"

#include <algorithm>
#include <vector>

namespace {

using Members = std::vector<GeneralUPDOne*>;

struct Lists {
    Members perFrame;
    Members afterFrame;
};

// Never destroyed, since members with static storage leave at exit in any order.
Lists& lists() {
    static auto* const instance = new Lists;
    return *instance;
}

void join(Members& members, GeneralUPDOne& member) {
    if (std::ranges::find(members, &member) == members.end()) members.push_back(&member);
}

// Whoever joins during the pass waits for the next one.
template <class Call>
void runPass(Members& members, Call call) {
    std::erase(members, nullptr);
    // The count is fixed and slots are reached by index, because a call may append members and
    // reallocate the vector, or destroy one and leave a null ahead.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (members[i]) call(*members[i]);
    }
}

} // namespace

GeneralUPDOne::~GeneralUPDOne() {
    std::ranges::replace(lists().perFrame, this, nullptr);
    std::ranges::replace(lists().afterFrame, this, nullptr);
}

void GeneralUPDMana::AddUPD(GeneralUPDOne& member) {
    join(lists().perFrame, member);
}

void GeneralUPDMana::AddLUPD(GeneralUPDOne& member) {
    join(lists().afterFrame, member);
}

void GeneralUPDMana::onFrame() {
    runPass(lists().perFrame, [dt = engine::deltaTime()](GeneralUPDOne& member) { member.UPD(dt); });
}

void GeneralUPDMana::onAfterFrame() {
    runPass(lists().afterFrame, [](GeneralUPDOne& member) { member.LUPD(); });
}
