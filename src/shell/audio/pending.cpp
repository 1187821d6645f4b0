/*
 * An empty weak body, which gives way to a strong definition at link time.
 */
#include "shell/audio/sound_effects.h"

[[gnu::weak]] void AudioMana_Sound::Sound_System_Click(bool) {}
