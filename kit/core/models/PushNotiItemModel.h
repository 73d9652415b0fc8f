#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Pelikit {

// One local notification message.
struct PushNotiItemModel {
  std::string Content;  // body
  std::string Title;    // title
  int IconNumber = 0;   // not read
};

// Fills `model` from a JSON object by field name (see JsonReader).
void FromJson(const nlohmann::json& json, PushNotiItemModel& model);

}  // namespace Pelikit
