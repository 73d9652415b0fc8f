// The descriptor table of SCheatTool: one entry per member, in the order of SCheatTool.h.
#include <string>
#include <vector>

#include "devconsole/SCheatTool.h"

namespace devconsole {
namespace {

using Values = std::vector<CheatValue>;

// A member that is not a test operation: described by name, never run.
CheatMethod Member(std::string name) { return {std::move(name), CheatType::Void(), {}, {}}; }

CheatParameter Parameter(std::string name, CheatType type) { return {std::move(name), std::move(type), std::nullopt}; }

// An operation without parameters or result.
template <void (SCheatTool::*Operation)()>
CheatMethod Action(std::string name) {
  // The operation is a template argument, so the lambda captures nothing and each instantiation
  // calls its own member. The values are ignored because the parameter list is empty.
  return {std::move(name), CheatType::Void(), {}, [](SCheatTool& tool, const Values&) {
            (tool.*Operation)();
            // An empty result tells the popup that the operation ran without an answer, as opposed
            // to a false or a text.
            return CheatResult{};
          }};
}

// These three readers throw rather than guess: `at` for an index past the end, std::get for a
// value of another type. The index and reader used in a call must therefore agree with the
// position and type of the Parameter in the same entry.
const std::string& Text(const Values& values, std::size_t index) { return std::get<std::string>(values.at(index)); }
int Int(const Values& values, std::size_t index) { return std::get<int>(values.at(index)); }
float Float(const Values& values, std::size_t index) { return std::get<float>(values.at(index)); }

}  // namespace

// Entries made by Member carry no call, so their names must also stand in excludeMethods;
// otherwise GetMethods would offer the popup an operation with nothing to run. The lambdas for
// ExampleMethodB, C and D can reach those non-public members because they are written inside a
// member function of the class.
std::vector<CheatMethod> SCheatTool::DeclaredMethods() {
  const CheatType text = CheatType::String();
  const CheatType integer = CheatType::Int32();
  const CheatType real = CheatType::Single();
  return {
      Member("OnSingletonCreate"),
      Member("OnInited"),
      Member("CreateCheatButton"),
      Member("ShowCheatButton"),
      Member("GetMethods"),
      Action<&SCheatTool::HideCheatButton>("HideCheatButton"),
      Action<&SCheatTool::ShowDebugButton>("ShowDebugButton"),
      Action<&SCheatTool::HideDebugButton>("HideDebugButton"),
      {"ShowCurrentFrameRate", text, {}, [](SCheatTool& tool, const Values&) {
         // A text result goes to the popup's message area and makes RunMethod answer false, so the
         // popup stays open for reading.
         return CheatResult{tool.ShowCurrentFrameRate()};
       }},
      {"ShowLanguageSystem", text, {}, [](SCheatTool& tool, const Values&) {
         return CheatResult{tool.ShowLanguageSystem()};
       }},
      {"SettingFps", CheatType::Void(), {Parameter("fps", integer), Parameter("vSyncCount", integer)},
       [](SCheatTool& tool, const Values& values) {
         // Values come in the order of the parameters above: 30 and 0 give SettingFps(30, 0), the
         // same as ChangeFps30.
         tool.SettingFps(Int(values, 0), Int(values, 1));
         return CheatResult{};
       }},
      Action<&SCheatTool::ChangeFps30>("ChangeFps30"),
      Action<&SCheatTool::ChangeFps60>("ChangeFps60"),
      Action<&SCheatTool::ShowGraphyFPSDisplay>("ShowGraphyFPSDisplay"),
      Action<&SCheatTool::HideGraphyFPSDisplay>("HideGraphyFPSDisplay"),
      Action<&SCheatTool::ShowMessage>("ShowMessage"),
      Action<&SCheatTool::ShowSuggest>("ShowSuggest"),
      Action<&SCheatTool::ShowRate>("ShowRate"),
      Action<&SCheatTool::ShowForceUpdate>("ShowForceUpdate"),
      Action<&SCheatTool::ShowInfo>("ShowInfo"),
      Action<&SCheatTool::RateInApp>("RateInApp"),
      {"SetNotify", CheatType::Void(), {Parameter("title", text), Parameter("content", text), Parameter("min", integer)},
       [](SCheatTool& tool, const Values& values) {
         tool.SetNotify(Text(values, 0), Text(values, 1), Int(values, 2));
         return CheatResult{};
       }},
      Action<&SCheatTool::ShowAdsInterstitial>("ShowAdsInterstitial"),
      Action<&SCheatTool::ShowAdsReward>("ShowAdsReward"),
      Action<&SCheatTool::DoSomeThing>("DoSomeThing"),
      {"ExampleMethodA", CheatType::Void(),
       {Parameter("para1", text), Parameter("para2", integer), Parameter("para3", real), Parameter("para4", text)},
       [](SCheatTool& tool, const Values& values) {
         tool.ExampleMethodA(Text(values, 0), Int(values, 1), Float(values, 2), Text(values, 3));
         return CheatResult{};
       }},
      {"ExampleMethodB", CheatType::Boolean(), {Parameter("para1", text), Parameter("para2", integer), Parameter("para3", real)},
       [](SCheatTool& tool, const Values& values) {
         // Answers true, which closes the popup after the run; ExampleMethodC takes the same
         // arguments and answers false, which leaves it open.
         return CheatResult{tool.ExampleMethodB(Text(values, 0), Int(values, 1), Float(values, 2))};
       }},
      {"ExampleMethodC", CheatType::Boolean(), {Parameter("para1", text), Parameter("para2", integer), Parameter("para3", real)},
       [](SCheatTool& tool, const Values& values) {
         return CheatResult{tool.ExampleMethodC(Text(values, 0), Int(values, 1), Float(values, 2))};
       }},
      {"ExampleMethodD", CheatType::Boolean(), {Parameter("para1", text), Parameter("para3", real), Parameter("para2", integer)},
       [](SCheatTool& tool, const Values& values) {
         // Here the float is value 1 and the int value 2, following this member's own signature.
         // Copying the readers from ExampleMethodC would make std::get throw.
         return CheatResult{tool.ExampleMethodD(Text(values, 0), Float(values, 1), Int(values, 2))};
       }},
  };
}

}  // namespace devconsole
