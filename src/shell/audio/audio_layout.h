// Puts the two audio managers in the scene. They are silent until start-up calls their InstInit.
#pragma once

namespace engine {
class Node;
}
class AudioMana_BGM;
class AudioMana_Sound;

struct AudioManagers {
    AudioMana_BGM& music;
    AudioMana_Sound& sound;
};

AudioManagers buildAudio(engine::Node& parent);
