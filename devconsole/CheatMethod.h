#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "devconsole/CheatParameter.h"
#include "devconsole/CheatType.h"

namespace devconsole {

class SCheatTool;

// What running a cheat operation gave back: nothing, a text or a truth value.
using CheatResult = std::variant<std::monostate, std::string, bool>;

// The descriptor of one member the cheat tool declares: its name, its result type, its
// parameters in order and, for a test operation, the call that unpacks the argument
// values (one per parameter, of its parameter's kind) and runs it on the tool. Start-up
// and engine members are described by name only and have no call.
struct CheatMethod {
  using Call = std::function<CheatResult(SCheatTool& tool, const std::vector<CheatValue>& values)>;

  std::string name;
  CheatType result;
  std::vector<CheatParameter> parameters;
  Call call;

  // "{result} {name} ({type} {parameter}, …)" from the full type names, with "System."
  // removed and the usual type names shortened anywhere in the text:
  // "void SettingFps (int fps, int vSyncCount)".
  std::string Signature() const;
};

}  // namespace devconsole
