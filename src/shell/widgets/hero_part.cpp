/*
 * Plays a part's clip by swapping sprites, and tints the head and the cloak. chAnime picks the
 * clip, places the node and shows the first frame; UPD then steps through the rest. Both begin
 * with InitUpdCheck, which compares the shared TempColorNum with the index last applied, so a
 * choice made in SetColorNum reaches each picture at its next call without any notice being sent.
 */
#include "shell/widgets/hero_part.h"

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "save/save_scheduler.h"
#include "save/second_record.h"
#include "shell/util/collections.h"
#include "shell/util/log.h"

namespace {

using engine::Color;

constexpr int kHead = 0;
constexpr int kCloak = 1;

constexpr MyPartAnime::Palette paletteStartingWith(Color first) {
    return {first,
            Color::grey(0.9f),
            Color::grey(0.45f),
            Color{0.95f, 0.36f, 0.36f},
            Color{1, 1, 0.5f},
            Color{0.45f, 0.95f, 0.45f},
            Color{0.5f, 1, 1},
            Color{0.45f, 0.5f, 0.98f}};
}

int savedColor(int id) {
    // Without a DataVIro59 the answer is 0, the palette's first colour.
    return DataVIro59::inst ? OtherExtension::Get_ForceID_No0(DataVIro59::inst->myColor.value_ChangeNOT(), id)
                            : 0;
}

} // namespace

const MyPartAnime::Palette MyPartAnime::AtamaColorA = paletteStartingWith(Color::grey(0.7647059f));
const MyPartAnime::Palette MyPartAnime::MantColorA = paletteStartingWith({0.7924528f, 0, 0});

void MyPartAnime::SetColorNum(int id, int num) {
    OtherExtension::Set_ForceID_Fill0(DataVIro59::inst->myColor.value_ChangeON(), id, num);
    // Only ids 0 and 1 are valid; at() throws for any other.
    TempColorNum.at(static_cast<std::size_t>(id)) = num;
    DataVIroSaveMana::DataSave59(DataVIroSaveMana::DataSaveType::Slow);
}

void MyPartAnime::settlePart() {
    const auto named = [this](std::string_view mark) {
        return node().name().find(mark) != std::string::npos;
    };
    if (named("体")) {
        part = Part::身体;
    } else if (named("頭")) {
        part = Part::頭;
        TempColorNum[kHead] = savedColor(kHead);
    } else if (named("マ")) {
        part = Part::マント;
        TempColorNum[kCloak] = savedColor(kCloak);
    } else {
        // The part stays unset, so the next check tries the name again.
        QVRLog::Log(node().name());
    }
}

void MyPartAnime::InitUpdCheck() {
    if (part == Part::未設定) settlePart();
    if (part != Part::頭 && part != Part::マント) return;

    const int chosen = TempColorNum[part == Part::頭 ? kHead : kCloak];
    // tempColorNum_ starts at -1, so a first choice of 0 is still applied.
    if (chosen == tempColorNum_) return;
    tempColorNum_ = chosen;
    // A restored save may hold any number.
    const Palette& palette = part == Part::頭 ? AtamaColorA : MantColorA;
    // The cast turns a negative number into a huge one, so one comparison covers both ends: -1 and
    // 8 both fall back to entry 0.
    const auto index = static_cast<std::size_t>(chosen);
    sr->color = palette[index < palette.size() ? index : 0];
}

void MyPartAnime::chAnime(MyAnimeString s) {
    InitUpdCheck();
    curretnAnime_ = s == MyAnimeString::攻撃 ? &atk : s == MyAnimeString::ジャンプ ? &jump : &defaultAnime;
    if (!curretnAnime_->on) curretnAnime_ = &defaultAnime;

    const Anime& clip = *curretnAnime_;
    // This is the next frame to set, so the first step in UPD sets frame 0 once more and the
    // second moves on to frame 1.
    animeMode_ = 0;
    sr->sprite = clip.sp.empty() ? nullptr : clip.sp.front();
    node().setPosition({clip.offsetX, clip.offsetY});
    node().setScale({clip.scaleX, clip.scaleY});
}

void MyPartAnime::UPD() {
    InitUpdCheck();
    if (!curretnAnime_) return;
    const Anime& clip = *curretnAnime_;
    // A clip of one frame or none has nothing to step through. One that does not loop ends with
    // animeMode_ equal to its size, and its last frame stays.
    if (clip.sp.size() < 2 || animeMode_ >= clip.sp.size()) return;

    animeTime_ += engine::deltaTime();
    if (animeTime_ <= clip.animeTimeMax) return;
    // The surplus is dropped, and a call moves one frame at most: at 0.05 seconds a call, a 0.07
    // clip steps on every second call.
    animeTime_ = 0;
    sr->sprite = clip.sp[animeMode_++];
    if (clip.loop && animeMode_ == clip.sp.size()) animeMode_ = 0;
}
