#pragma once

#include <ostream>

namespace engine {

class World;

// The driver's "dump": the active object tree, one object a line, indented by
// depth, with what its components show (label texts) as JSON strings (a line
// break is \n, a quote \").
class SceneDump {
 public:
  static void Write(const World& world, std::ostream& out);
};

}  // namespace engine
