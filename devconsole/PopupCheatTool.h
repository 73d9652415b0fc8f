#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devconsole/CheatMethod.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class InputField;
class Label;
}  // namespace engine

namespace devconsole {

// The method-invocation popup: a search field over the cheat tool's test operations, a
// detail area with the chosen operation's signature and one input row per parameter, a
// Run button, a message area for a text result, and the four operations run most
// recently. Entries and rows are made once from their templates and reused. It sets
// itself up the first time it is shown, and later openings find it as it was left.
class PopupCheatTool : public engine::Component {
 public:
  // The popup's parts, made by its template. The two template paths are resource paths
  // of the engine's template registry.
  struct Widgets {
    std::string pfItemMethod;
    engine::GameObject* pMethodContain = nullptr;
    engine::GameObject* pDetail = nullptr;
    std::string pfInputItem;
    engine::GameObject* pInputContain = nullptr;
    engine::GameObject* pRecentContain = nullptr;
    engine::GameObject* pShowMessage = nullptr;
    engine::GameObject* pInputMethod = nullptr;
    engine::Label* lblName = nullptr;
    engine::Label* lblDetail = nullptr;
    engine::Label* lblMessage = nullptr;
    engine::Button* buttonClear = nullptr;
    engine::Button* buttonRun = nullptr;
    engine::Button* buttonQuit = nullptr;
    engine::InputField* ifMethod = nullptr;
  };

  // How many operations the recent list holds.
  static constexpr std::size_t kRecentCount = 4;

  explicit PopupCheatTool(Widgets widgets);

  // The search text changed: hides every entry, then lists the matches of `text`, trimmed.
  void OnInputFieldMethodValueChanged(const std::string& text);
  // Shows an entry for each operation GetMethods(text) gives, in order.
  void FilterMethod(std::string_view text);
  // Every operation for a blank text; else those whose name holds the trimmed text,
  // case ignored.
  std::vector<const CheatMethod*> GetMethods(std::string_view text) const;
  // The inactive entry named `name`, shown, or a new one made from the template.
  engine::GameObject* GetMethodItem(std::string_view name);
  // ShowDetail(name).
  void OnMethodItemClick(const std::string& name);
  // Chooses the operation named `name` and shows its signature and input rows; with no
  // such operation nothing is chosen and the detail stays empty.
  void ShowDetail(const std::string& name);
  // The first listed operation named exactly `name`; none.
  const CheatMethod* GetMethodInfo(std::string_view name) const;
  // Shows a row for `parameter`: an inactive one of its type, or a new one.
  void GetInputItem(const CheatParameter& parameter);
  // The argument values of the shown rows, in their order.
  std::vector<CheatValue> GetAllParameter() const;
  // Runs the chosen operation (see RunMethod); closes the popup when it answers true,
  // empties the search and hides the detail after an operation without result, and
  // forgets the choice. Nothing without a choice. A failure the operation raises ends
  // the handler: the choice stays and the popup stays open.
  void OnRunButton();
  // Runs the chosen operation with the rows' values (refused, false, when their number
  // differs from its parameters'), after noting it in the recent list. Answers its truth
  // value, false after showing a text result, true otherwise.
  bool RunMethod();
  // Adds `method` to the recent list unless it is there already (oldest dropped beyond
  // four), and shows the list on the pre-made recent entries.
  void UpdateRecentMethod(const CheatMethod& method);
  // Empties the search field and hides the detail.
  void OnClearButton();
  // Closes the popup.
  void OnQuitButton();
  // Deactivate every child of pMethodContain, pInputContain and pRecentContain.
  void HideAllMethodItem();
  void HideAllInputItem();
  void HideAllRecentItem();

  // The chosen operation; none.
  const CheatMethod* CurrentMethod() const { return curMethod; }
  // The operations run recently, oldest first.
  const std::vector<const CheatMethod*>& RecentMethods() const { return recentMethods; }

 protected:
  // The first showing: wires the controls and lists every operation matching the search.
  void Start() override;
  // Detaches the controls' handlers.
  void OnDestroy() override;

 private:
  static void SetShown(engine::GameObject* object, bool shown);
  static void HideChildren(engine::GameObject* container);
  static void SetEntryLabel(engine::GameObject& entry, const std::string& text);

  std::string pfItemMethod;
  engine::Ref<engine::GameObject> pMethodContain;
  engine::Ref<engine::GameObject> pDetail;
  std::string pfInputItem;
  engine::Ref<engine::GameObject> pInputContain;
  engine::Ref<engine::GameObject> pRecentContain;
  engine::Ref<engine::GameObject> pShowMessage;
  engine::Ref<engine::GameObject> pInputMethod;
  engine::Ref<engine::Label> lblName;
  engine::Ref<engine::Label> lblDetail;
  engine::Ref<engine::Label> lblMessage;
  engine::Ref<engine::Button> buttonClear;
  engine::Ref<engine::Button> buttonRun;
  engine::Ref<engine::Button> buttonQuit;
  engine::Ref<engine::InputField> ifMethod;

  std::vector<CheatMethod> myMethods;
  const CheatMethod* curMethod = nullptr;
  std::vector<const CheatMethod*> recentMethods;
};

}  // namespace devconsole
