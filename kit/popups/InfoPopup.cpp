/*
 * Connects the five buttons of the info popup to their actions. OnCreate binds them, and the link
 * handlers reach the platform through Native(), skipping the action when it gives null. The
 * broadcast and the analytics event don't depend on that, so they go out even when no page could
 * be opened.
 */
#include "kit/popups/InfoPopup.h"

#include <string>

#include "engine/core/World.h"
#include "kit/core/SConstant.h"
#include "kit/manager/SManager.h"
#include "kit/popups/SKitEvents.h"
#include "kit/popups/SKitSounds.h"
#include "kit/services/SNativeMobile.h"

namespace Pelikit {
namespace {

// Looked up afresh on each click and not stored, so the popup holds no pointer that could outlive
// the kit.
SNativeMobile* Native() {
  const SManager* kit = SManager::Instance();
  return kit ? kit->Native() : nullptr;
}

// A button the template left out is skipped, and the others still work.
void Bind(engine::Ref<engine::Button>& button, InfoPopup* popup, void (InfoPopup::*handler)()) {
  if (button) button->onClick.Add(popup, handler);
}

}  // namespace

InfoPopup::InfoPopup(const Buttons& buttons)
    : btnFacebook(buttons.btnFacebook),
      btnMore(buttons.btnMore),
      btnDonate(buttons.btnDonate),
      btnFeedback(buttons.btnFeedback),
      btnPlay(buttons.btnPlay) {}

void InfoPopup::OnCreate() {
  GetGameObject().SetName(std::string(SConstant::NAME_SDK_INFO_POPUP));
  Bind(btnFacebook, this, &InfoPopup::OnButtonFacebook);
  Bind(btnMore, this, &InfoPopup::OnButtonMore);
  Bind(btnDonate, this, &InfoPopup::OnButtonDonate);
  Bind(btnFeedback, this, &InfoPopup::OnButtonFeedback);
  Bind(btnPlay, this, &InfoPopup::OnButtonPlay);
}

void InfoPopup::Show(const std::any& data) {
  SDKBasePopup::Show(data);
  SKitEvents::Record("s_info_show");
}

void InfoPopup::Clear() {}

void InfoPopup::Click() { SKitSounds::Play(GetWorld(), SKitSound::Button); }

// The one handler that neither broadcasts nor records anything.
void InfoPopup::OnButtonPlay() {
  Click();
  Hide();
}

void InfoPopup::OnButtonMore() {
  Click();
  SKitEvents::Clicked("More");
  if (SNativeMobile* native = Native()) native->GoToMyStore();
  SKitEvents::Record("s_info_more");
}

// No broadcast and no page here: the recorded event is the only trace of the click besides the
// sound.
void InfoPopup::OnButtonDonate() {
  Click();
  SKitEvents::Record("s_info_donate");
}

void InfoPopup::OnButtonFeedback() {
  Click();
  SKitEvents::Clicked("Feedback");
  if (SNativeMobile* native = Native()) native->GotoRateAppByUrl();
  SKitEvents::Record("s_info_feedback");
}

void InfoPopup::OnButtonFacebook() {
  Click();
  SKitEvents::Clicked("Facebook");
  if (SNativeMobile* native = Native()) native->GotoFanpage();
  SKitEvents::Record("s_info_facebook");
}

}  // namespace Pelikit
