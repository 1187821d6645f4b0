/*
 * Gates one effect behind a flag and spreads timings over three systems, whose pointers must all
 * be set first.
 */
#include "shell/widgets/particle_controls.h"

void ParticleW::SuperPlay() {
    // Play tests the flag, so it is raised first.
    isSuper_ = true;
    Play();
}

void ParticleW::SuperStop() {
    isSuper_ = false;
    Stop();
}

void ParticleW::Play() {
    if (isSuper_) ps->play();
}

void QVR_SoftPortalGold::SetDuration(float duration) {
    for (System* system : {m1, m2, m3})
        SetDuration(*system, duration);
}

void QVR_SoftPortalGold::SetStartDelay(float startDelay) {
    for (System* system : {m1, m2, m3})
        SetStartDelay(*system, startDelay);
}

void QVR_SoftPortalGold::SetColor(System& p, engine::Color c) {
    p.style.startColor = c;
    // A second start colour left in the style would otherwise remain beside this one.
    p.style.otherStartColor.reset();
}
