#pragma once

namespace engine {
class ScriptDriver;
class World;
}  // namespace engine

namespace platform {

// The driver's `ad` command, acting on the advertising libraries of a World:
//   ad finish        the full-screen advert on screen plays to its end
//   ad close         it closes now (a rewarded video before its end earns nothing)
//   ad fail          the next full-screen show fails
//   ad fill on|off   from now on every load succeeds / fails
// Without an advert on screen, finish and close write a warning and the script goes on.
class AdsDriverCommands {
 public:
  // Registers the command; `world` must outlive `driver`'s runs.
  static void Add(engine::ScriptDriver& driver, engine::World& world);
};

}  // namespace platform
