// The motes (ryusi) that drift over the scenery, and that the hero's swings blow away.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/task/task.h"

#include <optional>
#include <vector>

// One mote.
class Ensyutu_Ryusi {
public:
    // What a blast (bakuhuu) does to a mote: a speed that dies down, and a jump.
    struct Push {
        engine::Vec2 kick;
        engine::Vec2 jump;
    };

    explicit Ensyutu_Ryusi(engine::SpriteRenderer& renderer) : sr(&renderer) {}

    // Shows it at a random place; the factors are on its brightness and on the field's width.
    void StartMap(float brightness, float w_s);
    void EndMap() { sr->setEnabled(false); }
    void UPD(float sumTime);
    engine::Vec2 position() const { return pos_; }

    // The push on a mote at `place` of a blast that reaches the root of `saLen2`. For the worker thread.
    static std::optional<Push> bakuhuu(engine::Vec2 place, engine::Vec2 blast, float saLen2);
    void apply(const Push& push);

private:
    engine::SpriteRenderer* sr;
    engine::Vec2 pos_;
    engine::Vec2 drift_;
    engine::Vec2 blown_;
    float alpha_s = 1;
    bool faint_ = false; // and large
    int updtype = 0;     // steps since it last flickered
};

// A crowd of motes, of which half step at a time. The title has one too.
class MoteField {
public:
    // Makes those that are missing under `parent`, and scatters them all.
    void scatter(engine::Node& parent, std::size_t count, float brightness, float widthFactor);
    void hide();
    void step(float seconds);

    std::vector<Ensyutu_Ryusi> particles;

private:
    // Gathered for the even motes and for the odd ones.
    float time1 = 0;
    float time2 = 0;
};

// The battle's motes.
class EffectMapQVRParticleMana : public engine::Component {
public:
    // Scatters them, as bright as suits that background, and hides them.
    void StartMap(int StageMapObjID1, int StageMapObjID2);
    void mapInit_mapEnd() { field_.hide(); }
    // Blows those within the sword's reach outward. Only at the fullest quality, and one blast at a time.
    void startEffectSordBakuhuu(float tx, float ty, float sordLen);

    const MoteField& field() const { return field_; }
    void onFrame() override;

private:
    // All that the worker touches: for each mote, where it was and what the blast does to it.
    struct Blown {
        engine::Vec2 place;
        std::optional<Ensyutu_Ryusi::Push> push;
    };

    engine::Task<> blast(engine::Vec2 center, float reach);

    MoteField field_;
    std::vector<Blown> job_;
    bool startEffectSordBakuhuuThreadOneRun = false;
};
