#pragma once

class ToggleSound;

// The sound and music switches of the menu and the settings panel, kept in step with the
// audio manager's two channels.
class SoundSwitches {
 public:
  // Each switch shows whether its channel plays (music first); a missing one is skipped.
  static void Show(ToggleSound* sound, ToggleSound* music);
  // Turns the sound / the music channel's switch over (saved) and shows the new state.
  static void FlipSound(ToggleSound* sound);
  static void FlipMusic(ToggleSound* music);
};
