/*
 * Builds the console's floating button and debug overlays and carries out the test operations. The
 * templates have to be registered first, because the button and overlays are instantiated by path.
 * Each object made is kept in a Ref member, where a later request finds it instead of building a
 * second one. GetMethods filters the table from DeclaredMethods down to what the popup offers.
 * Operations that go through the kit or the adverts fetch that singleton at call time and skip
 * their work when it is absent.
 */
#include "devconsole/SCheatTool.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "devconsole/CheatNumber.h"
#include "devconsole/CheatTemplates.h"
#include "devconsole/LogHistory.h"
#include "devconsole/SystemLanguage.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "kit/ads/SAdsManager.h"
#include "kit/manager/SManager.h"
#include "kit/services/SPushNotification.h"

namespace devconsole {
namespace {

constexpr std::string_view kNotifyIcon = "icon_01";

// Places a copy of a console template at the top level, drawn over everything.
engine::GameObject* MakeOnTop(engine::World& world, std::string_view path) {
  // Instantiate answers null when there is no object to place; that null is passed on, so callers
  // must test it before storing or using the result.
  engine::GameObject* object = world.Instantiate(path);
  if (!object) return nullptr;
  // Replaces whatever scale the template came with, so the copy appears at its plain size.
  object->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
  // The last sibling is drawn over the others, but only until another one is added or moved behind
  // it; this is why ShowCheatButton raises the button again.
  object->SetAsLastSibling();
  return object;
}

// May be null, so each operation below tests it before calling the kit.
Pelikit::SManager* Kit() { return Pelikit::SManager::Instance(); }

}  // namespace

void SCheatTool::OnSingletonCreate() {
  CheatTemplates::Register(GetWorld());
  LogHistory::Install(GetWorld());
}

void SCheatTool::OnInited() { CreateCheatButton(); }

void SCheatTool::CreateCheatButton() {
  // A second call keeps the existing button, together with its shown or hidden state.
  if (BtnCheat) return;
  engine::GameObject* button = MakeOnTop(GetWorld(), kCheatButtonTemplate);
  if (!button) return;
  button->SetName(std::string(kCheatButtonName));
  // Hidden until the hold area asks for it: the console is meant to stay out of sight.
  button->SetActive(false);
  BtnCheat = button;
}

void SCheatTool::ShowCheatButton() {
  engine::GameObject* button = BtnCheat.Get();
  if (!button) return;
  button->SetActive(true);
  // What the game made since (an advert's canvas) must not cover it.
  button->SetAsLastSibling();
}

std::vector<CheatMethod> SCheatTool::GetMethods() const {
  std::vector<CheatMethod> methods = DeclaredMethods();
  // Works on a fresh table, so erasing affects this caller's copy alone. Names are compared whole
  // and with case; an excluded name that the table lacks, such as "Update", simply matches
  // nothing.
  std::erase_if(methods, [this](const CheatMethod& method) {
    return std::find(excludeMethods.begin(), excludeMethods.end(), method.name) != excludeMethods.end();
  });
  return methods;
}

void SCheatTool::HideCheatButton() { GetGameObject().SetActive(false); }

void SCheatTool::ShowDebugButton() { ShowOverlay(BtnLogger, CheatTemplates::kLogConsole); }

void SCheatTool::HideDebugButton() {
  if (engine::GameObject* overlay = BtnLogger.Get()) overlay->SetActive(false);
}

std::string SCheatTool::ShowCurrentFrameRate() {
  const engine::Time& time = GetWorld().GetTime();
  return " Time.vSyncCount = " + std::to_string(time.vSyncCount) + "\n Time.targetFrameRate = " +
         std::to_string(time.targetFrameRate);
}

std::string SCheatTool::ShowLanguageSystem() {
  // With LC_ALL set to "en_US.UTF-8" and a target of 60 this gives "English --- 60".
  return SystemLanguage::Name() + " --- " + std::to_string(GetWorld().GetTime().targetFrameRate);
}

void SCheatTool::SettingFps(int fps, int vSyncCount) {
  GetWorld().SetVSyncCount(vSyncCount);
  GetWorld().SetTargetFrameRate(fps);
}

void SCheatTool::ChangeFps30() { SettingFps(30, 0); }

void SCheatTool::ChangeFps60() { SettingFps(60, 0); }

void SCheatTool::ShowGraphyFPSDisplay() { ShowOverlay(gGraphyFPS, CheatTemplates::kFrameRateDisplay); }

void SCheatTool::HideGraphyFPSDisplay() {
  if (engine::GameObject* overlay = gGraphyFPS.Get()) overlay->SetActive(false);
}

void SCheatTool::ShowMessage() {
  if (Pelikit::SManager* kit = Kit()) kit->ShowMessage("This is message !!", 3.0, 20.0f);
}

void SCheatTool::ShowSuggest() {
  if (Pelikit::SManager* kit = Kit()) kit->ShowSuggestPopup();
}

void SCheatTool::ShowRate() {
  if (Pelikit::SManager* kit = Kit()) kit->ShowRatePopup();
}

void SCheatTool::ShowForceUpdate() {
  if (Pelikit::SManager* kit = Kit()) kit->ShowForceUpdate();
}

void SCheatTool::ShowInfo() {
  if (Pelikit::SManager* kit = Kit()) kit->ShowInfoPopup();
}

void SCheatTool::RateInApp() {
  if (Pelikit::SManager* kit = Kit()) kit->RateUs(true);
}

void SCheatTool::SetNotify(std::string title, std::string content, int min) {
  Pelikit::SManager* kit = Kit();
  Pelikit::SPushNotification* noti = kit ? kit->Noti() : nullptr;
  // A missing kit and a kit without reminders both end here, with the same warning.
  if (!noti) {
    engine::Log::Warning("SetNotify: the kit runs no reminders (PushNoti is off), so none was scheduled");
    return;
  }
  // Set before sending so that this reminder already goes out in test mode; nothing here turns the
  // mode off again.
  noti->IsTest = true;
  noti->SendNotification(0, title, content, std::chrono::minutes(min), kNotifyIcon, "", "");
}

void SCheatTool::ShowAdsInterstitial() {
  if (Pelikit::SAdsManager* ads = Pelikit::SAdsManager::Instance()) ads->ShowInterstitial(false);
}

void SCheatTool::ShowAdsReward() {
  if (Pelikit::SAdsManager* ads = Pelikit::SAdsManager::Instance()) ads->ShowRewardVideo("test");
}

void SCheatTool::DoSomeThing() {}

void SCheatTool::ExampleMethodA(std::string para1, int para2, float para3, std::string para4) {
  // Builds its line itself because WriteExample has no place for a fourth argument.
  engine::Log::Message("ExampleMethodA " + para1 + " + para2:  " + std::to_string(para2) + " : " +
                       CheatNumber::Write(para3) + " : " + para4);
}

bool SCheatTool::ExampleMethodB(std::string para1, int para2, float para3) {
  WriteExample("ExampleMethodB ", para1, para2, para3);
  return true;
}

bool SCheatTool::ExampleMethodC(std::string para1, int para2, float para3) {
  WriteExample("ExampleMethodC ", para1, para2, para3);
  return false;
}

bool SCheatTool::ExampleMethodD(std::string para1, float para3, int para2) {
  // Takes para3 before para2 but logs in the common order: ("a", 1.5f, 2) logs 2 and then 1.5.
  // Swapping the two numbers here would still compile, through implicit conversion, and would cut
  // 1.5 to 1.
  WriteExample("ExampleMethodD ", para1, para2, para3);
  return false;
}

void SCheatTool::ShowOverlay(engine::Ref<engine::GameObject>& slot, std::string_view path) {
  // An overlay made earlier is only activated again, so it keeps its place among its siblings.
  if (engine::GameObject* overlay = slot.Get()) {
    overlay->SetActive(true);
    return;
  }
  engine::GameObject* overlay = MakeOnTop(GetWorld(), path);
  if (!overlay) return;
  overlay->SetActive(true);
  // Stored before the reordering below, which reads the members: `slot` may be gGraphyFPS itself.
  slot = overlay;
  // The overlays lie over the game, the small frame-rate display over the log console,
  // and the cheat button over both, within reach.
  if (engine::GameObject* display = gGraphyFPS.Get()) display->SetAsLastSibling();
  // Raised after the display, since the last call wins. Opening the log console while the display
  // exists leaves console, display, button, from back to front.
  if (engine::GameObject* button = BtnCheat.Get()) button->SetAsLastSibling();
}

void SCheatTool::WriteExample(std::string_view name, std::string_view para1, int para2, float para3) {
  engine::Log::Message(std::string(name) + std::string(para1) + " + para2:  " + std::to_string(para2) + " : " +
                       CheatNumber::Write(para3));
}

}  // namespace devconsole
