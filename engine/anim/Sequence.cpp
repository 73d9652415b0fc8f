/*
 * Each call asks Get for the store first. When Get answers null, a building or control call does
 * nothing and a reading call gives false, zero or an empty view; the building calls return the
 * handle either way, so a chain of them runs on harmlessly. Otherwise the call is passed on with
 * the slot number alone. The generation is compared nowhere later on that path, so a method that
 * skipped Get could reach a different sequence in a reused slot.
 */
#include "engine/anim/Sequence.h"

#include <utility>

namespace engine {

SequenceStore* Sequence::Get() const {
  // The token is tested before it is read, since a default handle has none, and it holds null once
  // the store is destroyed. Slot and generation are then checked together, so the store is not
  // asked anything until it is known to exist.
  SequenceStore* store = life ? *life : nullptr;
  return store && store->IsAlive(slot, generation) ? store : nullptr;
}

bool Sequence::IsPlaying() const {
  const SequenceStore* store = Get();
  return store && !store->IsPaused(slot);
}

Sequence& Sequence::Append(Tween tween) {
  if (SequenceStore* store = Get()) store->Append(slot, std::move(tween));
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (SequenceStore* store = Get()) store->Join(slot, std::move(tween));
  return *this;
}

Sequence& Sequence::Insert(double at, Tween tween) {
  if (SequenceStore* store = Get()) store->Insert(slot, at, std::move(tween));
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  if (SequenceStore* store = Get()) store->AppendInterval(slot, seconds);
  return *this;
}

Sequence& Sequence::SetLoops(int count) {
  if (SequenceStore* store = Get()) store->SetLoops(slot, count);
  return *this;
}

Sequence& Sequence::SetId(std::string tag) {
  if (SequenceStore* store = Get()) store->SetId(slot, std::move(tag));
  return *this;
}

Sequence& Sequence::SetUpdate(AnimationClock clock) {
  if (SequenceStore* store = Get()) store->SetClock(slot, clock);
  return *this;
}

Sequence& Sequence::SetTarget(Object* object) {
  if (SequenceStore* store = Get()) store->SetTarget(slot, object);
  return *this;
}

void Sequence::Kill() {
  if (SequenceStore* store = Get()) store->Kill(slot);
}

void Sequence::Complete() {
  if (SequenceStore* store = Get()) store->Complete(slot);
}

void Sequence::Pause() {
  if (SequenceStore* store = Get()) store->Pause(slot);
}

void Sequence::Resume() {
  if (SequenceStore* store = Get()) store->Resume(slot);
}

std::string_view Sequence::Id() const {
  const SequenceStore* store = Get();
  return store ? std::string_view(store->Id(slot)) : std::string_view();
}

double Sequence::Duration() const {
  const SequenceStore* store = Get();
  return store ? store->Duration(slot) : 0.0;
}

double Sequence::Elapsed() const {
  const SequenceStore* store = Get();
  return store ? store->Elapsed(slot) : 0.0;
}

int Sequence::CompletedLoops() const {
  const SequenceStore* store = Get();
  return store ? store->CompletedLoops(slot) : 0;
}

}  // namespace engine
