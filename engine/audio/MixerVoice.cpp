/*
 * Plays one main sound and a list of one-shots by passing their handles to the mixer back end. The
 * back end answers whether a sound still sounds, while the main sound's position comes from a
 * separate stopwatch, so Pause and Resume have to reach both. Ended one-shots stay listed until
 * the next PlayOneShot or Stop.
 */
#include "engine/audio/MixerVoice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

void MixerVoice::Stopwatch::Start() {
  startedAt = SDL_GetPerformanceCounter();
  held = false;
}

void MixerVoice::Stopwatch::Hold() {
  if (held) return;
  heldAt = SDL_GetPerformanceCounter();
  held = true;
}

void MixerVoice::Stopwatch::Release() {
  if (!held) return;
  // Moves the start on by the length of the hold: started at 100, held at 150 and released at 180
  // gives a start of 130, so the count continues from 50.
  startedAt += SDL_GetPerformanceCounter() - heldAt;
  held = false;
}

double MixerVoice::Stopwatch::Seconds() const {
  const std::uint64_t now = held ? heldAt : SDL_GetPerformanceCounter();
  return static_cast<double>(now - startedAt) / static_cast<double>(SDL_GetPerformanceFrequency());
}

MixerVoice::~MixerVoice() { Stop(); }

void MixerVoice::Play(const SharedClip& clip, bool loop, PlaybackRoute route) {
  // Must come before the assignment to main below, which overwrites the one handle the old sound
  // can be halted by.
  backend.Halt(main);
  mainClip = clip;
  mainLoops = loop;
  main = route == PlaybackRoute::Music ? backend.StartMusic(*clip, loop, volume)
                                       : backend.StartEffect(*clip, loop, volume);
  mainClock.Start();
}

void MixerVoice::PlayOneShot(const SharedClip& clip, float scale) {
  std::erase_if(shots, [this](const Shot& shot) { return !backend.IsSounding(shot.sound); });
  const MixerAudio::Sound sound = backend.StartEffect(*clip, false, volume * scale);
  // A shot that got no channel has nothing to pause or halt later, so it is not kept.
  if (sound.channel >= 0) shots.push_back(Shot{sound, scale});
}

void MixerVoice::Pause() {
  backend.Hold(main);
  for (const Shot& shot : shots) backend.Hold(shot.sound);
  mainClock.Hold();
}

void MixerVoice::Resume() {
  backend.Continue(main);
  for (const Shot& shot : shots) backend.Continue(shot.sound);
  mainClock.Release();
}

void MixerVoice::Stop() {
  backend.Halt(main);
  for (const Shot& shot : shots) backend.Halt(shot.sound);
  main = {};
  shots.clear();
}

void MixerVoice::SetVolume(float value) {
  volume = value;
  backend.SetVolume(main, volume);
  for (const Shot& shot : shots) backend.SetVolume(shot.sound, volume * shot.scale);
}

bool MixerVoice::IsPlaying() const {
  const auto playing = [this](MixerAudio::Sound sound) { return backend.IsSounding(sound) && !backend.IsHeld(sound); };
  return playing(main) || std::any_of(shots.begin(), shots.end(), [&](const Shot& shot) { return playing(shot.sound); });
}

bool MixerVoice::HasSound() const {
  return backend.IsSounding(main) ||
         std::any_of(shots.begin(), shots.end(), [this](const Shot& shot) { return backend.IsSounding(shot.sound); });
}

double MixerVoice::Time() const {
  // The stopwatch runs on after the sound has ended or been stopped, so its reading counts only
  // while the main sound sounds.
  if (!backend.IsSounding(main)) return 0.0;
  const double seconds = mainClock.Seconds();
  const double length = mainClip->Length();
  // A 10 second loop read at 23 seconds gives 3. A zero length would make fmod return NaN and
  // takes the min below instead.
  if (mainLoops && length > 0.0) return std::fmod(seconds, length);
  return std::min(seconds, length);
}

}  // namespace engine
