#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"

namespace testing_support {

// Opens the trace into memory for the life of the object.
class TraceCapture {
 public:
  TraceCapture() { engine::Trace::Open(out); }
  ~TraceCapture() { engine::Trace::Close(); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  // The events named `ev`, in order, whole: with their "t", "f" and "ev" stamps.
  std::vector<nlohmann::json> Lines(std::string_view ev) const {
    std::vector<nlohmann::json> events;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
      nlohmann::json event = nlohmann::json::parse(line);
      if (event.value("ev", "") == ev) events.push_back(std::move(event));
    }
    return events;
  }

  // Every event, in order, whole.
  std::vector<nlohmann::json> All() const {
    std::vector<nlohmann::json> events;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
  }

  // The events named `ev`, in order, without their "t", "f" and "ev" stamps.
  std::vector<nlohmann::json> Events(std::string_view ev) const {
    std::vector<nlohmann::json> events = Lines(ev);
    for (nlohmann::json& event : events) {
      event.erase("t");
      event.erase("f");
      event.erase("ev");
    }
    return events;
  }

 private:
  std::ostringstream out;
};

}  // namespace testing_support
