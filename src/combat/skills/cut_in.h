// The banner that names a tap skill and counts its damage up.
#pragma once

#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
}
class GlyphTextCvsW;

class CutInMana : public engine::Component {
public:
    // The banner's x scale when it is fully open.
    static constexpr float kOpenScale = 800;
    // Its usual height over the middle of the screen, in canvas units.
    static constexpr float kUsualRise = 230;

    // Moves it down from its usual place as far as it must to clear the column's last gauge.
    void keepBelow(const engine::Node& lastGauge) const;
    // Opens it for a skill that lasts that long, and a little longer.
    void OnCutIn(std::string_view skillName, float skillTime);
    // The skill's damage so far, which the number then runs up to.
    void OneFrameLockDmage(double total);

    void onFrame() override;

    GlyphTextCvsW* title = nullptr;
    GlyphTextCvsW* numText = nullptr;
    engine::Image* cuttin = nullptr;

private:
    void NumTextUPD() const;

    std::string goukeiStr; // "total", where the language puts it first
    double visualDamage = 0;
    double oneFrameSumDamage = 0;
};
