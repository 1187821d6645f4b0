/*
 * Turns each named game sound into one request to a shared gate: a cooldown id, a clip, a pitch, a
 * volume and sometimes a cooldown length. The static operations reach the gate through inst, which
 * InstInit sets, so they may be called before start-up and after the component is gone. The gate
 * decides whether the request is heard, and the callers are not told of a refusal. After each
 * frame the component lets the gate reset its count of starts and run the cooldowns down. Ids and
 * clips are independent: two clips can share a cooldown, and one clip can serve several ids.
 */
#include "shell/audio/sound_effects.h"

#include "engine/audio/source.h"
#include "engine/core/random.h"
#include "save/options.h"
#include "shell/audio/clips.h"
#include "shell/audio/sound_gate.h"
#include "shell/audio/volume_level.h"

namespace {

using namespace clips;

// Effects with the same id share one cooldown.
enum SoundId {
    kSwing = 110,
    kCritical = 111,
    kShotBroken = 123,
    kSwordDamaged = 125,
    kAwakening = 129,
    kSkillHit = 222,
    kKnife = 223,
    kArrow = 224,
    kMeteor = 226,
    kRuneOrMine = 233,
    kShards = 240,
    kBookOpens = 241,
    kSpiritFlies = 242,
    kSpiritBursts = 243,
    kLightning = 250,
    kThinBeam = 260,
    kGreatBeam = 261,
    kSwordRainCast = 2231,
    kArrowCast = 2241,
    kMeteorCast = 2261,
    kHeal = 95000,
    kLevelUp = 95001,
    kMapIcon = 96000,
    kWarp = 96001,
    kUseCrystal = 98000,
    kCoin = 98009,
    kClick = 99000,
    kRefusal = 99002,
    kEquip = 99004,
};

// The gate refuses an id while its remaining time is above zero, so a negative cooldown lets the
// same effect start again even within one frame, up to the gate's limit on starts.
constexpr float kNoCooldown = -1;
constexpr float kAutomaticSwingPitch = 0.7f;

// The gate reuses a busy source when pitch and volume match exactly. A random pitch hardly ever
// does, so these effects in practice need an idle source.
float randomPitch(float lowest, float highest) {
    return engine::cosmeticRandom().range(lowest, highest);
}

} // namespace

AudioMana_Sound::AudioMana_Sound() : gate_(std::make_unique<SoundGate>(node())) {}

AudioMana_Sound::~AudioMana_Sound() {
    // An instance that inst no longer points to must not clear it when it is destroyed, or the
    // current one would fall silent.
    if (inst == this) inst = nullptr;
}

void AudioMana_Sound::InstInit() {
    setEnabled(true);
    // Must come before SetVolume, which does nothing while inst is null and would leave the gate
    // at its loudest.
    inst = this;
    SetVolume(DataVI59W::GetSE());
    engine::preloadOneShots(kEffectFolder);
}

void AudioMana_Sound::SetVolume(int num) {
    // Level 1 gives 0.8 * 0.5 = 0.4, and level 3 gives 0, at which the gate refuses every effect.
    if (inst) applyVolumeLevel(num, SoundGate::kLoudest, inst->gate_->maxVolume);
}

// Without this call the count of starts would stay at its limit after ten effects, and cooldowns
// would not run out.
void AudioMana_Sound::onAfterFrame() {
    gate_->endFrame();
}

void AudioMana_Sound::PlayOneShot(int ID, const char* ac, float pitch, float volume, float nextPlayTime) {
    if (inst) inst->gate_->play(ID, ac, pitch, volume, nextPlayTime);
}

void AudioMana_Sound::Sound_Coin() {
    PlayOneShot(kCoin, sound_Coin, 1, 1);
}

void AudioMana_Sound::Sound_System_UseCoin() {
    // Shares the id of Sound_Coin, so a coin gained and a coin spent within 0.06 seconds are heard
    // once.
    PlayOneShot(kCoin, sound_Coin, 1, 1);
}

void AudioMana_Sound::Sound_System_UseCrystal() {
    PlayOneShot(kUseCrystal, sound_System_UseCoin, 1, 1);
}

void AudioMana_Sound::Sound_System_Click(bool yowai) {
    PlayOneShot(kClick, sound_System_Click, 1, yowai ? 0.55f : 0.78f);
}

void AudioMana_Sound::Sound_System_NO() {
    // The click's clip, slightly lower. Its own id lets it sound even when an accepted click has
    // just started that id's cooldown.
    PlayOneShot(kRefusal, sound_System_Click, 0.96f, 0.78f);
}

void AudioMana_Sound::Sound_System_Soubi() {
    PlayOneShot(kEquip, sound_System_Click, 1, 0.78f);
}

void AudioMana_Sound::Sound_System_NewMapIco() {
    PlayOneShot(kMapIcon, sound_System_NewMapIco, 1, 0.1f);
}

void AudioMana_Sound::Sound_System_MapWarp() {
    PlayOneShot(kWarp, sound_System_MapWarp, 1.1f, 1);
}

void AudioMana_Sound::Sound_System_Kaihuku() {
    PlayOneShot(kHeal, sound_System_Kaihuku, 1.1f, 1);
}

void AudioMana_Sound::Sound_System_KinGinCrystalLVUP() {
    // Several upgrades bought in quick succession are each heard, where the default cooldown would
    // swallow some.
    PlayOneShot(kLevelUp, sound_System_KinGinCrystalLVUP, 1, 1, kNoCooldown);
}

void AudioMana_Sound::playSwing(float pitch, bool automatic) {
    // An automatic ground swing at 0.99 is played at 0.99 * 0.7 = 0.693.
    PlayOneShot(kSwing, sound_ken, automatic ? pitch * kAutomaticSwingPitch : pitch, 1);
}

void AudioMana_Sound::Sound_Ken_Tizyou(bool automatic) {
    // The counter is shared with the air swings: a ground swing then an air swing give 0.99 and
    // 1.01, two ground swings 0.99 and 0.92. It advances even when the gate refuses the sound. The
    // check is needed here because kenTimes is read before PlayOneShot makes its own.
    if (inst) playSwing(inst->kenTimes++ % 2 == 0 ? 0.99f : 0.92f, automatic);
}

void AudioMana_Sound::Sound_Ken_Sora(bool automatic) {
    if (inst) playSwing(inst->kenTimes++ % 2 == 0 ? 1.08f : 1.01f, automatic);
}

void AudioMana_Sound::Sound_Ken_SoraKaraZimen(bool automatic) {
    // Leaves the counter alone, so a downward swing does not disturb the alternation of the
    // others.
    playSwing(0.8f, automatic);
}

void AudioMana_Sound::Sound_Player_Kakusei() {
    PlayOneShot(kAwakening, sound_Player_Kakusei, 1, 0.96f);
}

void AudioMana_Sound::Sound_Player_Critical() {
    PlayOneShot(kCritical, sound_Player_Critical, randomPitch(0.92f, 1), 1);
}

void AudioMana_Sound::Sound_Other_EneAtkBroke() {
    PlayOneShot(kShotBroken, sound_Other_EneAtkBroke, randomPitch(0.75f, 0.85f), 1);
}

void AudioMana_Sound::Sound_Other_MapSordDamage() {
    PlayOneShot(kSwordDamaged, sound_Other_MapSordDamage, randomPitch(0.9f, 1), 1);
}

void AudioMana_Sound::Sound_Skill_Hit() {
    PlayOneShot(kSkillHit, sound_Skill_Hit, 1, 0.6f);
}

void AudioMana_Sound::Sound_Skill_Knife() {
    PlayOneShot(kKnife, sound_Skill_Knife, 1, 1);
}

void AudioMana_Sound::Sound_Skill_SordRainHatudou() {
    PlayOneShot(kSwordRainCast, sound_Skill_SordRainHatudou, 1.1f, 0.6f);
}

void AudioMana_Sound::Sound_Skill_Arrow(bool yamanari) {
    // An arced arrow is quieter than a straight one here, while its casting sound below is the
    // louder of the two.
    PlayOneShot(kArrow, sound_Skill_Arrow, 1, yamanari ? 0.3f : 0.5f);
}

void AudioMana_Sound::Sound_Skill_ArrowHatudou(bool yamanari) {
    PlayOneShot(kArrowCast, sound_Skill_ArrowHatudou, 1.1f, yamanari ? 0.5f : 0.3f);
}

void AudioMana_Sound::Sound_Skill_Meteo() {
    PlayOneShot(kMeteor, sound_Skill_Meteo, 1.05f, 0.7f);
}

void AudioMana_Sound::Sound_Skill_MeteoHatudou() {
    PlayOneShot(kMeteorCast, sound_Skill_MeteoHatudou, 1, 0.7f);
}

void AudioMana_Sound::Sound_Skill_DarkRune() {
    // Shares its id with the land mine, so whichever comes second within 0.06 seconds is dropped.
    PlayOneShot(kRuneOrMine, sound_Skill_DarkRune, 1.01f, 0.96f);
}

void AudioMana_Sound::Sound_Skill_Zirai() {
    PlayOneShot(kRuneOrMine, sound_Skill_Zirai, 1, 1);
}

void AudioMana_Sound::Sound_Skill_CrystalPiece() {
    // A longer cooldown than the default 0.06, which thins out shards that come in quick
    // succession.
    PlayOneShot(kShards, sound_Skill_CrystalPiece, 1, 1, 0.08f);
}

void AudioMana_Sound::Sound_Skill_SeireiBook() {
    PlayOneShot(kBookOpens, sound_Skill_SeireiBook, 1, 0.92f);
}

void AudioMana_Sound::Sound_Skill_SeireiBook2() {
    // The shards' clip played lower under its own id, so flying shards do not hold it back.
    PlayOneShot(kSpiritFlies, sound_Skill_CrystalPiece, 0.82f, 0.78f);
}

void AudioMana_Sound::Sound_Skill_SeireiBook3() {
    PlayOneShot(kSpiritBursts, sound_Skill_DarkRune, 1.3f, 1);
}

void AudioMana_Sound::Sound_Skill_Lightning1() {
    // Both lightning sounds use one id, so the second is heard only once the first one's cooldown
    // has run out.
    PlayOneShot(kLightning, sound_Skill_Lightning1, 1, 1);
}

void AudioMana_Sound::Sound_Skill_Lightning2() {
    PlayOneShot(kLightning, sound_Skill_Lightning2, 1, 1);
}

void AudioMana_Sound::Sound_Skill_RazerBeam1() {
    PlayOneShot(kThinBeam, sound_Skill_RazerBeame1, 1, 1);
}

void AudioMana_Sound::Sound_Skill_RazerBeam4() {
    PlayOneShot(kGreatBeam, sound_Skill_RazerBeame4, 1, 1);
}
