/*
 * Handles through which callers set up and control tweens whose state lives in records made by the
 * current TweenPlayer. Each call first looks up its record and does nothing if that is over or no
 * longer the handle's own. A sequence is a record too: it holds its members as a linked list
 * sorted by start time and grows its duration as they are added. The free functions at the end
 * make records or reach them by target.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_player.h"

#include <algorithm>

namespace engine {

using State = TweenRecord::State;

Tween::Tween(TweenRecord& record) : record_(&record), generation_(record.generation) {}

TweenRecord* Tween::record() const {
    // The generation tells this tween from a later one in the same record. It is read through the
    // pointer, so a record's memory has to outlast the handles to it.
    return record_ && record_->generation == generation_ && record_->state != State::Over ? record_ : nullptr;
}

Tween Tween::ease(Ease ease, float overshoot) const {
    if (TweenRecord* tween = record()) {
        tween->ease = ease;
        tween->overshoot = overshoot;
    }
    return *this;
}

Tween Tween::curve(const Callback<float(float)>& curve) const {
    if (TweenRecord* tween = record()) tween->curve = curve;
    return *this;
}

Tween Tween::delay(float seconds) const {
    if (TweenRecord* tween = record()) tween->delay = seconds;
    return *this;
}

Tween Tween::relative() const {
    if (TweenRecord* tween = record()) tween->relative = true;
    return *this;
}

Tween Tween::shortestTurn() const {
    if (TweenRecord* tween = record()) tween->shortestTurn = true;
    return *this;
}

Tween Tween::loops(int count, Loop loop) const {
    if (TweenRecord* tween = record()) {
        // Other counts below 1 play once, so loops(0) is the same as loops(1).
        tween->loopCount = count == kForever ? count : std::max(count, 1);
        tween->loop = loop;
    }
    return *this;
}

Tween Tween::realTime() const {
    if (TweenRecord* tween = record()) tween->realTime = true;
    return *this;
}

Tween Tween::onUpdate(const Action& action) const {
    if (TweenRecord* tween = record()) tween->onUpdate = action;
    return *this;
}

Tween Tween::onComplete(const Action& action) const {
    if (TweenRecord* tween = record()) tween->onComplete = action;
    return *this;
}

bool Tween::isRunning() const {
    const TweenRecord* tween = record();
    return tween && tween->targetsAlive();
}

float Tween::elapsed() const {
    return record() ? record_->played : 0;
}

float Tween::progress() const {
    return record() ? record_->loopShare : 0;
}

void Tween::kill() const {
    // A member of a sequence is InSequence rather than Playing, so it is left to its sequence.
    if (record() && record_->state == State::Playing) record_->state = State::Over;
}

void Tween::complete() const {
    if (!isRunning() || record_->state != State::Playing || record_->loopCount == kForever) return;
    // Already on its way to the end: this call comes from one of its own callbacks.
    if (record_->begun && record_->played >= record_->totalSeconds()) return;
    record_->seek(record_->totalSeconds());
}

Sequence Sequence::append(Tween tween) const {
    // Later joins start here too. After a tween of 1 second, append(b) and join(c) both start b
    // and c at 1.
    if (TweenRecord* sequence = record()) sequence->lastAppendTime = sequence->duration;
    return join(tween);
}

Sequence Sequence::join(Tween tween) const {
    return insert(record() ? record()->lastAppendTime : 0, tween);
}

Sequence Sequence::insert(float atSeconds, Tween tween) const {
    TweenRecord* sequence = record();
    TweenRecord* member = tween.record();
    if (!sequence || !member) return *this;

    member->state = State::InSequence;
    member->sequence = sequence;
    // Delay, loops and duration are read now, which is why a member must be set up beforehand: a
    // later change would not move it or lengthen the sequence.
    member->startInSequence = atSeconds + member->delay;
    // Must come before totalSeconds() is used, since the sequence needs a finite length.
    if (member->loopCount == kForever) member->loopCount = 1;
    sequence->duration = std::max(sequence->duration, member->startInSequence + member->totalSeconds());

    // Walks the links rather than the members, so that putting one in front needs no special case.
    // With <=, members that start at the same time stay in the order they were added.
    TweenRecord** link = &sequence->firstMember;
    while (*link && (*link)->startInSequence <= member->startInSequence)
        link = &(*link)->nextMember;
    member->nextMember = std::exchange(*link, member);
    return *this;
}

Sequence Sequence::appendWait(float seconds) const {
    if (TweenRecord* sequence = record()) {
        // A join after the wait starts along with it, and an append after it ends. At a duration
        // of 2, a wait of 1 puts them at 2 and 3.
        sequence->lastAppendTime = sequence->duration;
        sequence->duration += seconds;
    }
    return *this;
}

Sequence Sequence::appendCall(const Action& action) const {
    // The call is a member of no duration that has the sequence's own target. The check comes
    // first because that target is read from the record.
    return isRunning() ? append(tween::after(*record()->target, 0, action)) : *this;
}

Sequence Sequence::insertCall(float atSeconds, const Action& action) const {
    return isRunning() ? insert(atSeconds, tween::after(*record()->target, 0, action)) : *this;
}

namespace tween {

void kill(const Tracked& target) {
    TweenPlayer::current().forTarget(target, [](Tween tween) { tween.kill(); });
}

void complete(const Tracked& target) {
    TweenPlayer::current().forTarget(target, [](Tween tween) { tween.complete(); });
}

bool isRunning(const Tracked& target) {
    bool found = false;
    TweenPlayer::current().forTarget(target, [&](Tween) { found = true; });
    return found;
}

Sequence sequence(const Tracked& target) {
    // Starts with no duration; insert() and appendWait() extend it.
    return Sequence(TweenPlayer::current().make(target, 0));
}

Tween after(const Tracked& target, float seconds, const Action& action) {
    return Tween(TweenPlayer::current().make(target, seconds)).onComplete(action);
}

Tween detail::start(const Tracked& target, const Callback<Channels()>& get,
                    const Callback<void(const Channels&)>& set, const Channels& end, float seconds) {
    // `get` is only stored here, not called, so the start value is not fixed when the tween is
    // made.
    TweenRecord& record = TweenPlayer::current().make(target, seconds);
    record.get = get;
    record.set = set;
    record.to = end;
    return Tween(record);
}

} // namespace tween
} // namespace engine
