// When a normal battle's enemies come. Two clocks each let a batch in per period; they race while the field
// is empty and crawl, or stand, while the player has yet to earn the next wave.
#pragma once

class SpawnPacing {
public:
    struct Rate {
        float period = 0; // seconds
        int batch = 0;
    };

    // How the battle stands, in enemies.
    struct Field {
        int spawned = 0;
        int total = 0;
        int leftAtNextWave = -1;
        int active = 0;
        int waveBossesQueued = 0;
        bool bossPhase = false;
    };

    // How much faster the clocks run at a battle level: 1 to 3.6.
    static float levelFactor(int battleLV);

    // The clocks keep the time of the previous battle. A second batch of 0 switches that clock off.
    void start(Rate first, Rate second, int battleLV);
    // How many enemies to spawn in this frame.
    int step(float dt, const Field& field);
    // Makes both clocks strike soon, for a new wave.
    void hurry();

private:
    struct Clock {
        // Advances it; true when enemies are due.
        bool strikes(float dt);
        // Takes the enemies that are due off the batch.
        int release();

        Rate rate;
        float time = 0;
        int leftInBatch = 0;
    };

    Clock first_;
    Clock second_;
    float enemyAddTimeLvBairitu_s = 1;
};
