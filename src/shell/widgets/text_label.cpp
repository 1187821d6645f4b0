/*
 * Adds inline icons, RopeText input and language switching to the engine's label. The first label
 * constructed registers the icon sheets for the whole program. The two language methods likewise
 * set the text engine's language, not a property of one label.
 */
#include "shell/widgets/text_label.h"

#include "data/localize.h"
#include "engine/core/log.h"
#include "engine/text/language.h"
#include "engine/text/sprite_sheets.h"
#include "shell/util/rope_text.h"

#include <mutex>

namespace {

// In the order of the indices that the tags of L::IcoCoin and its like give.
void registerInlineIcons() {
    using engine::text::registerSpriteSheet;
    registerSpriteSheet("", {"icons/coin", "icons/coin", "icons/crystal", "icons/crystal"});
    // A picture's place in the list is its index, so repeats such as the cloak at 0 and 6 must
    // stay, or later tags would show the wrong icon.
    registerSpriteSheet("QVREmoji_Item",
                        {"inline/cloak", "inline/sword", "inline/broken_ring", "inline/ring",
                         "inline/blue_ring", "icons/gold_crystal", "inline/cloak", "inline/upgrade_stone",
                         "inline/upgrade_stone", "inline/book", "inline/box_point", "inline/ticket"});
    registerSpriteSheet("QVREmoji_MovieIco", {"inline/video"});
}

} // namespace

GlyphTextCvsW::GlyphTextCvsW(std::string_view text) : Label(text) {
    static std::once_flag once;
    std::call_once(once, registerInlineIcons);
}

void GlyphTextCvsW::SetRopeText_EveryChangeLen(const RopeText& f) {
    setText(f.written());
}

void GlyphTextCvsW::SetRopeText(RopeText& f) {
    const std::u32string_view characters = f.GetCharAndEmptyDel();
    // Cuts at the first null character; if there is none, find returns npos and the whole text is
    // kept.
    setText(characters.substr(0, characters.find(U'\0')));
}

void GlyphTextCvsW::ChangeLange() {
    engine::log::info("GlyphTextCvsW-ChangeLange");
    engine::text::setLanguage(L::GetContryStr());
}

void GlyphTextCvsW::ChangeLangeReInit() {
    engine::log::info("GlyphTextCvsW-ChangeLangeReInit");
    engine::text::setLanguage(L::GetContryStr());
}
