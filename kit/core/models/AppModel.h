#pragma once

#include <string>

#include "kit/core/models/SBaseModel.h"

namespace Pelikit {

// This application's identity, layout, language and one-time switches.
struct AppModel : SBaseModel {
  std::string_view Name() const override { return "AppModel"; }

  std::string GameID;    // this game's identifier; never suggested to itself
  int IsVertical = 0;    // 1: portrait popup variants, else landscape
  std::string GameName;  // not read
  int ApplyLang = 0;     // 1: English texts and popups; any other value: Vietnamese
  int IsClearRate = 0;   // 1: once per installation, forget that the user rated the app
  int IsClearData = 0;   // 1: once per installation, erase the whole preference store
};

}  // namespace Pelikit
