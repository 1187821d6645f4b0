// The battle's small log of skills, critical hits and damage. A new line slides in at the bottom with a
// flash, and every line fades out by itself. Once warm it allocates nothing.
#pragma once

#include "engine/scene/component.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
}
class GlyphTextCvsW;
class SkillDataOne;
struct EquippedSkill;

class BattlePlayerLogMana : public engine::Component {
public:
    enum class Other { Damage, Critical, SkillTimeDown };

    static constexpr std::size_t kMostLines = 10;
    // In the label's units.
    static constexpr float kLineHeight = 15;
    // Where the lines start in Japanese, Korean and Chinese, whose lines are shorter than in the other
    // languages: further right, so that they end near the edge too.
    static constexpr float kCompactScriptX = 320;
    // How far the flash reaches before the lines' start.
    static constexpr float kFlashLead = 14;
    static inline BattlePlayerLogMana* inst = nullptr;

    BattlePlayerLogMana() { inst = this; }
    ~BattlePlayerLogMana() override { inst = nullptr; }

    void BattleInit();
    // Readies the glyphs of every line that the fight can add, so that the frame of a critical hit that comes
    // late, or of a skill's first firing, has none to rasterise.
    void readyGlyphs(const std::vector<EquippedSkill>& skills);
    // A skill fired.
    void SkillLog(const SkillDataOne& skill);
    // `add` follows the line's own text. `color` is hexadecimal digits, or empty.
    void AddOtherLog(Other other, std::string_view add = {}, std::string_view color = {});
    // Hides the flash.
    void GameOverAnimeStart() const;

    void onFrame() override;

    GlyphTextCvsW* skillLogText = nullptr;
    engine::Image* skillLogEffectSR = nullptr;

private:
    struct LogData {
        std::string str;
        std::string color;
        int alphaNum = 0; // the step of its fade
        float time = 0;   // in this step
    };

    void addLine(std::string_view text, std::string_view more, std::string_view color);
    void slide();
    void flash() const;
    void SetSkillLogStr();

    // The newest first; the records beyond the count only keep their buffers.
    std::array<LogData, kMostLines> skillLogList;
    std::size_t lineCount_ = 0;
    std::string skillLogStr;
    // The texts of the other lines, looked up at the first battle: the language is chosen before it.
    bool isInit = false;
    std::array<std::string, 3> otherTexts;
    float sumTime = 0;
};
