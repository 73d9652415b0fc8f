/*
 * Takes the tester from a filter text to a finished call. Start fetches the operations, the filter
 * decides which of them get an entry, and a click on an entry or a recent one leads to ShowDetail,
 * which sets curMethod and lays out its input rows. Run then reads the rows and calls the
 * operation. Entries and rows are hidden and reused, not destroyed, so being inactive means being
 * free. Both curMethod and recentMethods point into myMethods, which must not be refilled while
 * they are in use.
 */
#include "devconsole/PopupCheatTool.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "devconsole/CheatInputParaItem.h"
#include "devconsole/SCheatTool.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "kit/core/SUtil.h"

namespace devconsole {
namespace {

std::string Upper(std::string_view text) {
  std::string upper(text);
  // The unsigned char parameter matters: std::toupper is undefined for the negative values a plain
  // char can hold.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper;
}

// A fresh copy of a template under `parent`, unscaled, at the parent's origin.
engine::GameObject* MakeUnder(engine::World& world, std::string_view path, engine::GameObject& parent) {
  engine::GameObject* object = world.Instantiate(path, &parent);
  if (!object) return nullptr;
  object->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
  object->GetTransform().localPosition = {};
  return object;
}

}  // namespace

PopupCheatTool::PopupCheatTool(Widgets widgets)
    : pfItemMethod(std::move(widgets.pfItemMethod)),
      pMethodContain(widgets.pMethodContain),
      pDetail(widgets.pDetail),
      pfInputItem(std::move(widgets.pfInputItem)),
      pInputContain(widgets.pInputContain),
      pRecentContain(widgets.pRecentContain),
      pShowMessage(widgets.pShowMessage),
      pInputMethod(widgets.pInputMethod),
      lblName(widgets.lblName),
      lblDetail(widgets.lblDetail),
      lblMessage(widgets.lblMessage),
      buttonClear(widgets.buttonClear),
      buttonRun(widgets.buttonRun),
      buttonQuit(widgets.buttonQuit),
      ifMethod(widgets.ifMethod) {}

void PopupCheatTool::Start() {
  GetGameObject().SetActive(true);
  if (buttonClear) buttonClear->onClick.Add(this, &PopupCheatTool::OnClearButton);
  if (buttonQuit) buttonQuit->onClick.Add(this, &PopupCheatTool::OnQuitButton);
  if (buttonRun) buttonRun->onClick.Add(this, &PopupCheatTool::OnRunButton);
  if (ifMethod) ifMethod->onValueChanged.Add(this, &PopupCheatTool::OnInputFieldMethodValueChanged);
  // Without a tool the list stays empty, and the popup opens with no entries.
  if (SCheatTool* tool = SCheatTool::Instance()) myMethods = tool->GetMethods();
  HideAllMethodItem();
  FilterMethod(Pelikit::SUtil::Trim(ifMethod ? ifMethod->Text() : std::string()));
  SetShown(pDetail.Get(), false);
  SetShown(pShowMessage.Get(), false);
  SetShown(pInputMethod.Get(), true);
}

void PopupCheatTool::OnDestroy() {
  if (buttonClear) buttonClear->onClick.RemoveAll();
  if (buttonQuit) buttonQuit->onClick.RemoveAll();
  if (buttonRun) buttonRun->onClick.RemoveAll();
  if (ifMethod) ifMethod->onValueChanged.RemoveAll();
  // The pointers into myMethods go before the list itself is emptied.
  curMethod = nullptr;
  recentMethods.clear();
  myMethods.clear();
}

void PopupCheatTool::OnInputFieldMethodValueChanged(const std::string& text) {
  // Hiding comes first because GetMethodItem reuses only hidden entries; an entry still shown
  // would get a second copy beside it.
  HideAllMethodItem();
  FilterMethod(Pelikit::SUtil::Trim(text));
}

void PopupCheatTool::FilterMethod(std::string_view text) {
  for (const CheatMethod* method : GetMethods(text)) GetMethodItem(method->name);
}

// Both sides are upper-cased, so "gold" finds "AddGold"; an empty or blank text matches every
// operation. The results point into myMethods and last only as long as its elements stay in place.
std::vector<const CheatMethod*> PopupCheatTool::GetMethods(std::string_view text) const {
  const std::string wanted = Upper(Pelikit::SUtil::Trim(text));
  std::vector<const CheatMethod*> found;
  for (const CheatMethod& method : myMethods) {
    if (wanted.empty() || Upper(method.name).find(wanted) != std::string::npos) found.push_back(&method);
  }
  return found;
}

engine::GameObject* PopupCheatTool::GetMethodItem(std::string_view name) {
  engine::GameObject* contain = pMethodContain.Get();
  if (!contain) return nullptr;
  for (std::size_t i = 0; i < contain->ChildCount(); ++i) {
    engine::GameObject* entry = contain->Child(i);
    // A shown entry is already taken in this pass, so a second operation with the same name gets
    // an entry of its own. A reused entry keeps the label and click handler it was made with.
    if (!entry->ActiveSelf() && entry->Name() == name) {
      entry->SetActive(true);
      return entry;
    }
  }
  engine::GameObject* entry = MakeUnder(GetWorld(), pfItemMethod, *contain);
  if (!entry) return nullptr;
  const std::string trimmed(Pelikit::SUtil::Trim(name));
  entry->SetName(trimmed);
  SetEntryLabel(*entry, trimmed);
  entry->SetActive(true);
  if (auto* button = entry->GetComponent<engine::Button>()) {
    // The name is captured by value because the entry outlives this call; the operation is looked
    // up again at each click.
    button->onClick.Add(this, [this, trimmed] { ShowDetail(trimmed); });
  }
  return entry;
}

void PopupCheatTool::OnMethodItemClick(const std::string& name) { ShowDetail(name); }

void PopupCheatTool::ShowDetail(const std::string& name) {
  SetShown(pDetail.Get(), true);
  SetShown(pInputMethod.Get(), true);
  SetShown(pShowMessage.Get(), false);
  curMethod = GetMethodInfo(name);
  // Frees the rows of the previous operation before GetInputItem looks for hidden ones. This also
  // runs when the name is unknown, so no old rows remain under the emptied labels.
  HideAllInputItem();
  if (lblName) lblName->SetText(curMethod ? curMethod->name : std::string());
  if (lblDetail) lblDetail->SetText(curMethod ? curMethod->Signature() : std::string());
  if (!curMethod) return;
  for (const CheatParameter& parameter : curMethod->parameters) GetInputItem(parameter);
}

const CheatMethod* PopupCheatTool::GetMethodInfo(std::string_view name) const {
  // The first match wins, so among operations that share a name only the first can be reached from
  // here.
  const auto found = std::find_if(myMethods.begin(), myMethods.end(), [name](const CheatMethod& m) { return m.name == name; });
  return found == myMethods.end() ? nullptr : &*found;
}

void PopupCheatTool::GetInputItem(const CheatParameter& parameter) {
  engine::GameObject* contain = pInputContain.Get();
  if (!contain) return;
  const std::string typeName = parameter.type.ShortName();
  for (std::size_t i = 0; i < contain->ChildCount(); ++i) {
    engine::GameObject* row = contain->Child(i);
    // Rows are pooled by type name. With two Int32 parameters, the first takes a hidden Int32 row
    // and the second needs another, so the row must be active once Show returns or it would be
    // taken twice.
    if (row->ActiveSelf() || row->Name() != typeName) continue;
    if (auto* item = row->GetComponent<CheatInputParaItem>()) {
      item->Show(&parameter);
      return;
    }
  }
  engine::GameObject* row = MakeUnder(GetWorld(), pfInputItem, *contain);
  if (!row) return;
  row->SetName(typeName);
  if (auto* item = row->GetComponent<CheatInputParaItem>()) item->Show(&parameter);
}

std::vector<CheatValue> PopupCheatTool::GetAllParameter() const {
  std::vector<CheatValue> values;
  engine::GameObject* contain = pInputContain.Get();
  if (!contain) return values;
  for (std::size_t i = 0; i < contain->ChildCount(); ++i) {
    engine::GameObject* row = contain->Child(i);
    // Hidden rows are left over from other operations and hold no argument for this one.
    if (!row->ActiveSelf()) continue;
    if (auto* item = row->GetComponent<CheatInputParaItem>()) values.push_back(item->GetParaValue());
  }
  return values;
}

void PopupCheatTool::OnRunButton() {
  const CheatMethod* method = curMethod;
  if (!method) return;
  const bool close = RunMethod();
  if (close) GetGameObject().SetActive(false);
  // This tests the declared result type, not what the call returned: an operation without a result
  // resets the filter and hides its details.
  if (method->result.kind == CheatKind::Void) {
    if (ifMethod) ifMethod->SetText("");
    SetShown(pDetail.Get(), false);
  }
  // A run uses up the choice: Run does nothing more until ShowDetail sets an operation again.
  curMethod = nullptr;
}

// Returns whether the popup should close. A bool result is itself the answer, a text is shown and
// keeps the popup open, and any other result closes it. Needs curMethod to be set.
bool PopupCheatTool::RunMethod() {
  const CheatMethod& method = *curMethod;
  const std::vector<CheatValue> values = GetAllParameter();
  // A row that could not be made leaves too few values; the operation is then not called and the
  // popup stays open.
  if (values.size() != method.parameters.size()) return false;
  // Comes before the call, so an operation is listed as recent whatever the call returns.
  UpdateRecentMethod(method);
  SCheatTool* tool = SCheatTool::Instance();
  if (!method.call || !tool) return false;
  const CheatResult result = method.call(*tool, values);
  if (const bool* answer = std::get_if<bool>(&result)) return *answer;
  if (const std::string* text = std::get_if<std::string>(&result)) {
    SetShown(pShowMessage.Get(), true);
    // The message takes the place of the input part until ShowDetail swaps them back.
    SetShown(pInputMethod.Get(), false);
    if (lblMessage) lblMessage->SetText(*text);
    return false;
  }
  return true;
}

void PopupCheatTool::UpdateRecentMethod(const CheatMethod& method) {
  const bool listed = std::any_of(recentMethods.begin(), recentMethods.end(),
                                  [&](const CheatMethod* recent) { return recent->name == method.name; });
  // An operation already listed keeps its place, so the list is ordered by first use and not by
  // latest.
  if (listed) return;
  recentMethods.push_back(&method);
  // One entry is added per call, so dropping the oldest one is enough to keep the limit.
  if (recentMethods.size() > kRecentCount) recentMethods.erase(recentMethods.begin());
  HideAllRecentItem();
  engine::GameObject* contain = pRecentContain.Get();
  if (!contain) return;
  // Recent entries are not instantiated here: the container's existing children are filled by
  // position, and operations beyond their number are not shown.
  for (std::size_t i = 0; i < recentMethods.size() && i < contain->ChildCount(); ++i) {
    engine::GameObject& entry = *contain->Child(i);
    if (entry.ActiveSelf()) continue;
    entry.SetActive(true);
    const std::string name = recentMethods[i]->name;
    SetEntryLabel(entry, name);
    if (auto* button = entry.GetComponent<engine::Button>()) {
      // The same entry can stand for another operation after the list shifts; without this, a
      // click would also run the handler of the earlier one.
      button->onClick.RemoveAll();
      button->onClick.Add(this, [this, name] { ShowDetail(name); });
    }
  }
}

void PopupCheatTool::OnClearButton() {
  if (ifMethod) ifMethod->SetText("");
  SetShown(pDetail.Get(), false);
}

// The popup is only hidden, so its entries and filter text are still there when it is opened
// again.
void PopupCheatTool::OnQuitButton() { GetGameObject().SetActive(false); }

void PopupCheatTool::HideAllMethodItem() { HideChildren(pMethodContain.Get()); }

void PopupCheatTool::HideAllInputItem() { HideChildren(pInputContain.Get()); }

void PopupCheatTool::HideAllRecentItem() { HideChildren(pRecentContain.Get()); }

// Accepts null, so callers can pass a widget reference that has no object behind it.
void PopupCheatTool::SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void PopupCheatTool::HideChildren(engine::GameObject* container) {
  if (!container) return;
  for (std::size_t i = 0; i < container->ChildCount(); ++i) container->Child(i)->SetActive(false);
}

// The label is looked for on the first child only; an entry built otherwise keeps its text
// unchanged.
void PopupCheatTool::SetEntryLabel(engine::GameObject& entry, const std::string& text) {
  if (entry.ChildCount() == 0) return;
  if (auto* label = entry.Child(0)->GetComponent<engine::Label>()) label->SetText(text);
}

}  // namespace devconsole
