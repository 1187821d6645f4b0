/*
 * Copies the battle field's static measures when constructed and writes them back as each test
 * starts, while the log, language, device and settings go to fixed states instead.
 */
#include "support/fresh_process.h"

#include "battle/field_geometry.h"
#include "data/localize.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "engine/text/language.h"

// A battle sets these as it begins; a test of its parts finds them as they start.
struct FreshProcessState::Field {
    // These initialisers read the statics when a Field is made, so the listener must be
    // constructed before any battle changes them. A measure added here needs its line in restore()
    // too.
    float heroLine = Config::MyKyoukaiLine;
    float boundary = Config::kyoukaisen;
    float wall = Config::blackFirstKyoukaiLine;
    float spawn = Config::blackLastKyoukaiLine;
    float swordShare = Config::mapSordPos_s;
    float leftWidth = Config::mapSordPosWL_s;
    float rightWidth = Config::mapSordPosWR_s;
    float swordX = Config::mapSordX;
    engine::Vec2 swordBase = Config::mapSordV2;
    engine::Vec2 swordTop = Config::mapSordAirV2;

    void restore() const {
        Config::MyKyoukaiLine = heroLine;
        Config::kyoukaisen = boundary;
        Config::blackFirstKyoukaiLine = wall;
        Config::blackLastKyoukaiLine = spawn;
        Config::mapSordPos_s = swordShare;
        Config::mapSordPosWL_s = leftWidth;
        Config::mapSordPosWR_s = rightWidth;
        Config::mapSordX = swordX;
        Config::mapSordV2 = swordBase;
        Config::mapSordAirV2 = swordTop;
    }
};

FreshProcessState::FreshProcessState() : field_(std::make_unique<Field>()) {}

// Defined here because unique_ptr needs the complete Field to delete it.
FreshProcessState::~FreshProcessState() = default;

// GoogleTest calls this before it constructs the fixture, so games started by fixture constructors
// already find the state put back.
void FreshProcessState::OnTestStart(const testing::TestInfo&) {
    // A game's start-up switches the log off unless the settings ask for it.
    engine::log::setEnabled(true);
    engine::log::setVerbose(false);
    L::stop();
    engine::text::setLanguage("en");
    engine::device::reset();
    engine::settings::clear();
    field_->restore();
}
