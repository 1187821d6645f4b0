// The sound effects: one operation for each, all through a gate that keeps a busy battle from turning into
// noise. An effect has a cooldown, at most ten start in a frame, and they share sixteen sources.
// Before InstInit every operation does nothing.
#pragma once

#include "engine/scene/component.h"

#include <memory>

class AudioMana_Sound : public engine::Component {
public:
    static inline AudioMana_Sound* inst = nullptr;

    AudioMana_Sound();
    ~AudioMana_Sound() override;

    // Start-up's call, once the options are loaded.
    void InstInit();
    // The option's level, from 0 (loudest) to 3 (off). Any other number changes nothing.
    static void SetVolume(int num);

    static void Sound_Coin();
    static void Sound_System_UseCoin();
    static void Sound_System_UseCrystal();
    // An accepted press; `yowai` makes it a soft one.
    static void Sound_System_Click(bool yowai = false);
    // A refused press.
    static void Sound_System_NO();
    // Equipping.
    static void Sound_System_Soubi();
    // A node appears on the route map.
    static void Sound_System_NewMapIco();
    static void Sound_System_MapWarp();
    // Healing.
    static void Sound_System_Kaihuku();
    // An upgrade bought with gold or silver crystals.
    static void Sound_System_KinGinCrystalLVUP();

    // Sword swings: on the ground, in the air, and from the air down to the ground.
    // Those of the automatic attack sound lower.
    static void Sound_Ken_Tizyou(bool automatic = false);
    static void Sound_Ken_Sora(bool automatic = false);
    static void Sound_Ken_SoraKaraZimen(bool automatic = false);
    // Awakening.
    static void Sound_Player_Kakusei();
    static void Sound_Player_Critical();
    // An enemy's shot is cut down.
    static void Sound_Other_EneAtkBroke();
    // The guarded sword is hit.
    static void Sound_Other_MapSordDamage();

    // Skills. "Hatudou" is the casting, as against the hit; `yamanari` marks an arced arrow.
    static void Sound_Skill_Hit();
    static void Sound_Skill_Knife();
    static void Sound_Skill_SordRainHatudou();
    static void Sound_Skill_Arrow(bool yamanari = false);
    static void Sound_Skill_ArrowHatudou(bool yamanari = false);
    static void Sound_Skill_Meteo();
    static void Sound_Skill_MeteoHatudou();
    static void Sound_Skill_DarkRune();
    // The land mine.
    static void Sound_Skill_Zirai();
    static void Sound_Skill_CrystalPiece();
    // The spirit book's three sounds.
    static void Sound_Skill_SeireiBook();
    static void Sound_Skill_SeireiBook2();
    static void Sound_Skill_SeireiBook3();
    static void Sound_Skill_Lightning1();
    static void Sound_Skill_Lightning2();
    static void Sound_Skill_RazerBeam1();
    static void Sound_Skill_RazerBeam4();

    void onAfterFrame() override;

private:
    // `nextPlayTime` is the cooldown of the id, in seconds.
    static void PlayOneShot(int ID, const char* ac, float pitch, float volume, float nextPlayTime = 0.06f);
    static void playSwing(float pitch, bool automatic);

    std::unique_ptr<class SoundGate> gate_;
    int kenTimes = 0; // ground and air swings so far, whose pitch alternates
};
