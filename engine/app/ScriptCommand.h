#pragma once

#include <string>
#include <vector>

namespace engine {

// One line of a driver script, split on white space.
struct ScriptCommand {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

}  // namespace engine
