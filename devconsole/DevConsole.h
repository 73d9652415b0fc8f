#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace devconsole {

class SCheatTool;

// How a scene takes the developer console in.
class DevConsole {
 public:
  // Places the cheat tool in `world` (it makes its hidden cheat button at once) and, when
  // `holdParent` is given, the hold area in its top-left corner. A second call places no
  // second tool.
  static SCheatTool* Install(engine::World& world, engine::GameObject* holdParent);
};

}  // namespace devconsole
