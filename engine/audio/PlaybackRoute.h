#pragma once

namespace engine {

// Where a player's own clip goes when it plays. One-shots always mix as effects.
enum class PlaybackRoute {
  Effects,  // decoded once and mixed on a channel of its own
  Music,    // streamed from disk through the one music stream; a newer music play takes it over
};

}  // namespace engine
