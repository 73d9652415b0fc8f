#pragma once

// What the tests of the service popups share: a stand-in for the game's sound catalogue
// that notes what the popups play, and the trace's bus, open and sound notes in one
// ordered list ("bus ANALYTIS_RECORD s_info_more", "open https://...", "sound Button").

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "kit/popups/SKitSounds.h"
#include "support/TraceCapture.h"

namespace kittest {

// Notes each sound in the trace, so that it falls in order with the bus and the opener.
class TracedSounds : public Pelikit::SKitSounds {
 public:
  void Play(Pelikit::SKitSound sound) override {
    static constexpr const char* kNames[] = {"Button", "GetReward", "UnboxReward"};
    engine::Trace::Emit("kitsound", {{"sound", kNames[static_cast<int>(sound)]}});
  }

  static void Install(engine::World& world) {
    world.AddService<Pelikit::SKitSounds>(std::make_unique<TracedSounds>());
  }
};

// The bus broadcasts, opened addresses and kit sounds in `trace`, in order.
inline std::vector<std::string> Happenings(const testing_support::TraceCapture& trace) {
  std::vector<std::string> notes;
  for (const nlohmann::json& line : trace.All()) {
    const std::string ev = line.value("ev", "");
    if (ev == "bus") {
      const nlohmann::json& payload = line["payload"];
      notes.push_back("bus " + line.value("type", "") + (payload.is_string() ? " " + payload.get<std::string>()
                                                         : payload.is_number() ? " " + payload.dump()
                                                                               : ""));
    } else if (ev == "open") {
      notes.push_back("open " + line.value("url", ""));
    } else if (ev == "kitsound") {
      notes.push_back("sound " + line.value("sound", ""));
    }
  }
  return notes;
}

}  // namespace kittest
