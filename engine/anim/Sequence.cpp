#include "engine/anim/Sequence.h"

#include <utility>

namespace engine {

SequenceState* Sequence::Get() const {
  SequenceState* state = life ? *life : nullptr;
  return state && state->IsAlive() ? state : nullptr;
}

bool Sequence::IsPlaying() const {
  const SequenceState* state = Get();
  return state && !state->IsPaused();
}

Sequence& Sequence::Append(Tween tween) {
  if (SequenceState* state = Get()) state->Append(std::move(tween));
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (SequenceState* state = Get()) state->Join(std::move(tween));
  return *this;
}

Sequence& Sequence::Insert(double at, Tween tween) {
  if (SequenceState* state = Get()) state->Insert(at, std::move(tween));
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  if (SequenceState* state = Get()) state->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::SetLoops(int count) {
  if (SequenceState* state = Get()) state->SetLoops(count);
  return *this;
}

Sequence& Sequence::SetId(std::string tag) {
  if (SequenceState* state = Get()) state->SetId(std::move(tag));
  return *this;
}

Sequence& Sequence::SetUpdate(AnimationClock clock) {
  if (SequenceState* state = Get()) state->SetClock(clock);
  return *this;
}

Sequence& Sequence::SetTarget(Object* object) {
  if (SequenceState* state = Get()) state->SetTarget(object);
  return *this;
}

void Sequence::Kill() {
  if (SequenceState* state = Get()) state->Kill();
}

void Sequence::Complete() {
  if (SequenceState* state = Get()) state->Complete();
}

void Sequence::Pause() {
  if (SequenceState* state = Get()) state->Pause();
}

void Sequence::Resume() {
  if (SequenceState* state = Get()) state->Resume();
}

std::string_view Sequence::Id() const {
  const SequenceState* state = Get();
  return state ? std::string_view(state->Id()) : std::string_view();
}

double Sequence::Duration() const {
  const SequenceState* state = Get();
  return state ? state->Duration() : 0.0;
}

double Sequence::Elapsed() const {
  const SequenceState* state = Get();
  return state ? state->Elapsed() : 0.0;
}

int Sequence::CompletedLoops() const {
  const SequenceState* state = Get();
  return state ? state->CompletedLoops() : 0;
}

}  // namespace engine
