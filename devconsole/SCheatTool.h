#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "devconsole/CheatMethod.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "kit/core/SSingleton.h"

namespace devconsole {

// The developer console's service: owns the floating cheat button and the two debug
// overlays, and offers the test operations that the method-invocation popup lists and
// runs. Placed in the scene (AddPlaced) it makes the cheat button, hidden, as soon as it
// is created; the hold area shows it. The button, the overlays and the popup live until
// the process ends. Main thread only.
//
// The members below stand in declaration order: DeclaredMethods describes them in the
// same order, and GetMethods lists the test operations among them.
class SCheatTool : public Pelikit::SSingleton<SCheatTool> {
 public:
  static constexpr std::string_view kCheatButtonTemplate = "Prefabs/btnCheat";
  static constexpr std::string_view kCheatButtonName = "CHEAT_BUTTON";

  // The floating cheat button; none until CreateCheatButton.
  engine::Ref<engine::GameObject> BtnCheat;
  // The log-console overlay; none until first shown.
  engine::Ref<engine::GameObject> BtnLogger;
  // The frame-rate overlay; none until first shown.
  engine::Ref<engine::GameObject> gGraphyFPS;

 protected:
  // Registers the console's templates (a path that has a builder keeps it) and starts
  // keeping the log lines the console shows.
  void OnSingletonCreate() override;
  // CreateCheatButton.
  void OnInited() override;

 public:
  // Makes the cheat button from its template at the top level of the scene, drawn over
  // everything, named CHEAT_BUTTON and hidden until ShowCheatButton; nothing when it
  // exists already or the template is missing.
  void CreateCheatButton();
  // Shows the cheat button in front of everything; nothing before it has been made.
  void ShowCheatButton();
  // The test operations the popup offers, in declaration order: every member of
  // DeclaredMethods whose name is not among excludeMethods.
  std::vector<CheatMethod> GetMethods() const;

  // The test operations, in the order GetMethods lists them. None plays a sound.

  // Deactivates the object that carries the cheat tool; the cheat button, a separate
  // top-level object, stays as it is.
  void HideCheatButton();
  // Shows the log console, made from its template on first use.
  void ShowDebugButton();
  // Hides the log console when it has been made.
  void HideDebugButton();
  // " Time.vSyncCount = N\n Time.targetFrameRate = M".
  std::string ShowCurrentFrameRate();
  // The system language's name, " --- ", the target frame rate.
  std::string ShowLanguageSystem();
  // The vertical-sync count, then the target frame rate.
  void SettingFps(int fps, int vSyncCount);
  // No vertical sync, 30 frames per second.
  void ChangeFps30();
  // No vertical sync, 60 frames per second.
  void ChangeFps60();
  // Shows the frame-rate overlay, made from its template on first use.
  void ShowGraphyFPSDisplay();
  // Hides the frame-rate overlay when it has been made.
  void HideGraphyFPSDisplay();
  // The kit's toast "This is message !!" for 3 s, rising 20 units.
  void ShowMessage();
  // The kit's suggestion popup.
  void ShowSuggest();
  // The kit's rate popup.
  void ShowRate();
  // The kit's force-update popup.
  void ShowForceUpdate();
  // The kit's info popup.
  void ShowInfo();
  // The kit's rate prompt, forced.
  void RateInApp();
  // Puts the kit's reminders into test mode and schedules one reminder `min` minutes
  // ahead with small icon "icon_01"; a warning and nothing else when the kit runs no
  // reminders.
  void SetNotify(std::string title, std::string content, int min);
  // An interstitial advert, whatever the frequency.
  void ShowAdsInterstitial();
  // A rewarded video for the reward code "test".
  void ShowAdsReward();
  // Nothing.
  void DoSomeThing();
  // Writes its arguments to the engine log.
  void ExampleMethodA(std::string para1, int para2, float para3, std::string para4);

 private:
  // Writes its arguments to the engine log; true.
  bool ExampleMethodB(std::string para1, int para2, float para3);

 protected:
  // Writes its arguments to the engine log; false.
  bool ExampleMethodC(std::string para1, int para2, float para3);

 private:
  // Writes its arguments to the engine log (para2 before para3); false.
  bool ExampleMethodD(std::string para1, float para3, int para2);

 public:
  // The descriptors of the members above, in their declaration order: the start-up
  // members by name, the test operations with their result types, parameters and calls.
  static std::vector<CheatMethod> DeclaredMethods();

  // Test-only: forgets the singleton (see SSingleton). No production code calls it.
  static void ResetForTests() { Pelikit::SSingleton<SCheatTool>::ResetForTests(); }

 private:
  // Shows the overlay in `slot`, made from the template at `path` at the top level on
  // first use; nothing when the template is missing.
  void ShowOverlay(engine::Ref<engine::GameObject>& slot, std::string_view path);
  // Writes "`name` para1 + para2:  para2 : para3" (and " : para4") to the engine log.
  static void WriteExample(std::string_view name, std::string_view para1, int para2, float para3);

  // Names GetMethods leaves out: the start-up members and the engine's callbacks.
  const std::array<std::string_view, 9> excludeMethods{
      "GetMethods",        "OnInited",        "Update",          "OnImmediateDraw",    "CreateCheatButton",
      "CreateDebugButton", "ShowCheatButton", "OnSingletonCreate", "OnSingletonDestroy"};
};

}  // namespace devconsole
