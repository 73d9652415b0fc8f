/*
 * Checks and traces sound requests, then passes them to a voice that is created by the first
 * accepted play. Until then volume changes are only stored, and pause, resume and stop do nothing
 * but write their trace events. Requests refused by CanSound leave a warning and no trace.
 */
#include "engine/audio/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

// Volumes in the trace keep three decimals, as its clock does.
double TraceVolume(float volume) { return std::round(static_cast<double>(volume) * 1000.0) / 1000.0; }

}  // namespace

AudioVoice& SoundPlayer::Voice() {
  if (!voice) {
    voice = AudioBackend::Of(GetWorld()).CreateVoice();
    // SetVolume reaches the voice only once it exists, so a new one has to be given the stored
    // volume.
    voice->SetVolume(volume);
  }
  return *voice;
}

bool SoundPlayer::CanSound(const SharedClip& subject, const char* what) const {
  if (!subject) {
    Log::Warning(std::string(what) + " without a clip on " + DescribeComponent(*this));
    return false;
  }
  // Tests the live state between the enable and disable hooks, not the component's own switch, so
  // an inactive object refuses too.
  if (!IsActiveAndEnabled()) {
    Log::Warning(std::string(what) + " of " + subject->ResourcePath() + " on the disabled " + DescribeComponent(*this));
    return false;
  }
  return true;
}

void SoundPlayer::TraceAction(std::string_view action, const SharedClip& subject) const {
  if (!Trace::IsOn()) return;
  Trace::Fields fields{{"channel", channel}, {"action", action}};
  if (subject) fields["clip"] = subject->ResourcePath();
  Trace::Emit("sound", fields);
}

void SoundPlayer::SetVolume(float value) {
  // NaN compares false with everything, so it would slip through both the clamp and the equality
  // test below.
  if (std::isnan(value)) {
    Log::Warning("a volume that is not a number is refused on " + DescribeComponent(*this));
    return;
  }
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  // Compared after clamping: 1.5 at full volume becomes 1 and returns without a trace.
  if (clamped == volume) return;
  volume = clamped;
  if (voice) voice->SetVolume(volume);
  if (Trace::IsOn()) Trace::Emit("sound", {{"channel", channel}, {"action", "volume"}, {"volume", TraceVolume(volume)}});
}

void SoundPlayer::Play() {
  if (!CanSound(clip, "Play")) return;
  Voice().Play(clip, loop, route);
  TraceAction("play", clip);
}

void SoundPlayer::PlayOneShot(SharedClip shot, float volumeScale) {
  if (!CanSound(shot, "PlayOneShot")) return;
  const float scale = std::isnan(volumeScale) ? 1.0f : std::clamp(volumeScale, 0.0f, 1.0f);
  Voice().PlayOneShot(shot, scale);
  TraceAction("play", shot);
}

void SoundPlayer::Pause() {
  if (voice) voice->Pause();
  TraceAction("pause");
}

void SoundPlayer::Resume() {
  if (voice) voice->Resume();
  TraceAction("resume");
}

void SoundPlayer::Stop() {
  if (voice) voice->Stop();
  TraceAction("stop");
}

bool SoundPlayer::IsPlaying() const { return voice && voice->IsPlaying(); }

double SoundPlayer::Time() const { return voice ? voice->Time() : 0.0; }

void SoundPlayer::OnDisable() {
  // HasSound also counts held sounds, so a paused player is cut too, while a silent one writes no
  // stop event.
  if (voice && voice->HasSound()) Stop();
}

void SoundPlayer::OnDestroy() { voice.reset(); }

}  // namespace engine
