/*
 * Ages tweens step by step and turns the elapsed time into values and callbacks. Records come from
 * a pool: make() moves one from the free list to the playing list, and step() ages it and calls
 * seek(), which picks the loop and gives show() the share of it that has passed. show() eases that
 * share, then either writes a value through `set` or, for a sequence, seeks the members, which go
 * through the same seek(). A record that is over stays where it is until the walk ends, then
 * returns to the free list with its members.
 */
#include "engine/tween/tween_player.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

using State = TweenRecord::State;

// Enough for the busiest battle.
constexpr std::size_t kReservedTweens = 800;

TweenPlayer* running = nullptr;

} // namespace

float TweenRecord::totalSeconds() const {
    // Infinity keeps `atEnd` in seek() false for every finite time, even the largest float, which
    // show() passes down to members.
    return loopCount == kForever ? std::numeric_limits<float>::infinity()
                                 : duration * static_cast<float>(loopCount);
}

bool TweenRecord::targetsAlive() const {
    // One lost target anywhere in a sequence ends the whole sequence.
    for (const TweenRecord* member = firstMember; member; member = member->nextMember) {
        if (!member->targetsAlive()) return false;
    }
    return target;
}

void TweenRecord::begin() {
    begun = true;
    // The start value is read at the first seek, not when the tween is made, so changes during the
    // delay count. `begun` keeps a relative end from being added twice.
    from = get();
    for (std::size_t i = 0; relative && i < to.size(); ++i)
        to[i] += from[i];
    // Turning from 350 to 10 gives a remainder of 20, so the end becomes 370 and the turn does not
    // run back through 340 degrees.
    if (shortestTurn && !relative) to[0] = from[0] + std::remainder(to[0] - from[0], 360.0);
}

void TweenRecord::seek(float seconds) {
    if (!begun) begin();
    const bool atEnd = seconds >= totalSeconds();
    played = atEnd ? totalSeconds() : std::max(seconds, 0.0f);

    const float loopsPlayed = duration > 0 ? played / duration : 0;
    // With a duration of 2 and 3 loops, 3.5 seconds is loop 1 at share 0.75, which a yoyo shows as
    // 0.25. At 6 seconds the index stays 2 with share 1, instead of starting a loop 3.
    const int index = atEnd ? loopCount - 1 : toInt(loopsPlayed);
    const auto runsBack = [this](int i) { return loop == Loop::Yoyo && i % 2 == 1; };
    // A sequence plays each loop out, so that no callback near its end is skipped.
    if (firstMember && index > loopIndex) {
        show(runsBack(loopIndex) ? 0 : 1);
        if (loop == Loop::Restart) {
            // The -1 lies before the start of even a zero-length member, so seeking there clears
            // `finished` and the next loop can play it again.
            rewindMembers(firstMember, -1);
            loopShare = 0;
        }
    }
    loopIndex = index;

    const float share = atEnd ? 1 : loopsPlayed - static_cast<float>(index);
    show(runsBack(index) ? 1 - share : share);
    if (!stopped()) onUpdate();

    // Passing the end completes a tween once; seeking back clears `finished`, so a member can
    // complete again in a later loop. Members stay InSequence, and only a Playing record becomes
    // Over.
    if (stopped() || std::exchange(finished, atEnd) || !atEnd) return;
    if (state == State::Playing) state = State::Over;
    onComplete();
}

void TweenRecord::show(float share) {
    const bool backward = share < std::exchange(loopShare, share);
    const float way = curve ? curve(share) : eased(ease, share, overshoot);
    if (firstMember) {
        // Rounding must not leave a member short of its end.
        const float seconds = way == 1 ? std::numeric_limits<float>::max() : way * duration;
        backward ? rewindMembers(firstMember, seconds) : playMembers(seconds);
    } else if (set) {
        auto now = to;
        // At 1 the loop is skipped, so the exact end value is set, free of rounding.
        for (std::size_t i = 0; way != 1 && i < now.size(); ++i)
            now[i] = from[i] + (to[i] - from[i]) * way;
        set(now);
    }
}

void TweenRecord::playMembers(float seconds) {
    for (TweenRecord* member = firstMember; member && !stopped(); member = member->nextMember) {
        // Members are sorted by start, so the first one still to come ends the search.
        if (member->startInSequence > seconds) break;
        if (!member->finished) member->seek(seconds - member->startInSequence);
    }
}

// Last first, so that of several members on one value the earliest has the last word.
void TweenRecord::rewindMembers(TweenRecord* member, float seconds) {
    if (!member) return;
    rewindMembers(member->nextMember, seconds);
    const float own = seconds - member->startInSequence;
    // A member that starts at 1 and has played 2 is untouched when the sequence goes back to 4
    // (own time 3), but is sought to 1 when it goes back to 2.
    if (member->begun && own < member->played && !stopped()) member->seek(own);
}

TweenPlayer::TweenPlayer() : records_(kReservedTweens) {
    for (TweenRecord& record : records_)
        free_.push_back(&record);
    playing_.reserve(kReservedTweens);
    running = this;
}

TweenPlayer::~TweenPlayer() {
    running = nullptr;
}

TweenPlayer& TweenPlayer::current() {
    assert(running && "tweens need a World");
    return *running;
}

TweenRecord& TweenPlayer::make(const Tracked& target, float seconds) {
    // Growing a deque at its end leaves existing records in place, so the pointers held in the
    // lists and between members stay valid.
    if (free_.empty()) free_.push_back(&records_.emplace_back());
    TweenRecord& record = *free_.back();
    free_.pop_back();
    record.state = State::Playing;
    record.target = target;
    record.duration = std::max(seconds, 0.0f);
    playing_.push_back(&record);
    return record;
}

// Records are recycled only after the walk, so a callback never pulls one from under its caller.
void TweenPlayer::step() {
    // The count is fixed first: tweens made by callbacks wait for the next step. Indexing survives
    // the list's reallocation when they are added.
    for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
        TweenRecord& record = *playing_[i];
        if (record.state != State::Playing) continue;
        if (!record.targetsAlive()) {
            record.state = State::Over;
            continue;
        }
        record.age += record.realTime ? realDeltaTime() : deltaTime();
        if (record.age >= record.delay) log::guarded([&] { record.seek(record.age - record.delay); });
    }
    // Tweens that have joined a sequence leave the list without being recycled; the sequence's
    // record recycles them with itself.
    std::erase_if(playing_, [](const TweenRecord* record) { return record->state == State::InSequence; });
    std::erase_if(playing_, [this](TweenRecord* record) {
        if (record->state != State::Over) return false;
        recycle(*record);
        return true;
    });
}

void TweenPlayer::recycle(TweenRecord& record) {
    for (TweenRecord* member = record.firstMember; member;)
        recycle(*std::exchange(member, member->nextMember));
    // Everything returns to its default except the generation, which goes up to tell the record's
    // next use from this one.
    record = {.generation = record.generation + 1};
    free_.push_back(&record);
}

} // namespace engine
