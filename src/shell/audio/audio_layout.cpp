/*
 * Hangs each audio manager on its own child of the parent and returns both.
 */
#include "shell/audio/audio_layout.h"

#include "engine/scene/node.h"
#include "shell/audio/music.h"
#include "shell/audio/sound_effects.h"

AudioManagers buildAudio(engine::Node& parent) {
    return {parent.addChild("Music").add<AudioMana_BGM>(),
            parent.addChild("SoundEffects").add<AudioMana_Sound>()};
}
