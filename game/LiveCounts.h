#pragma once

#include <cstddef>
#include <string>

namespace engine {
class World;
}

// What a World holds alive at one moment: engine objects and components, pictures,
// value-animation sequences, routines, web requests in flight and listener-bus callbacks.
// Taken at the same screen (the menu) after different numbers of games, the counts of a
// game that frees what it made are equal.
struct LiveCounts {
  std::size_t objects = 0;     // engine objects and components in the process
  std::size_t sprites = 0;     // pictures in memory (what textures are made from)
  std::size_t sequences = 0;   // active animation sequences
  std::size_t routines = 0;    // routines started and not finished
  std::size_t requests = 0;    // web requests not yet delivered
  std::size_t listeners = 0;   // callbacks on the kit's listener bus

  // The counts of `world` now (a service it lacks counts as none).
  static LiveCounts Of(engine::World& world);

  // "objects 812, sprites 14, …", for messages.
  std::string ToString() const;

  bool operator==(const LiveCounts&) const = default;
};
