/*
 * Looks for an existing cheat tool before creating one, so repeated calls share it; the hold area
 * has no such check and is added on each call that passes a parent.
 */
#include "devconsole/DevConsole.h"

#include "devconsole/CheatTemplates.h"
#include "devconsole/SCheatTool.h"
#include "engine/core/World.h"

namespace devconsole {

SCheatTool* DevConsole::Install(engine::World& world, engine::GameObject* holdParent) {
  SCheatTool* tool = world.FindObjectOfType<SCheatTool>(true);
  if (!tool) tool = SCheatTool::AddPlaced(*world.CreateObject("SCheatTool"));
  if (holdParent) CheatTemplates::AddHoldArea(*holdParent);
  return tool;
}

}  // namespace devconsole
