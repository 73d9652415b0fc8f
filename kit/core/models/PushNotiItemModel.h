#pragma once

#include <string>

namespace Pelikit {

// One local notification message.
struct PushNotiItemModel {
  std::string Content;  // body
  std::string Title;    // title
  int IconNumber = 0;   // not read
};

}  // namespace Pelikit
