/*
 * Runs the rate prompt on top of SDKBasePopup: both answers play the click sound, record an
 * analytics event and hide the popup, and only yes goes on to the store.
 */
#include "kit/popups/RatePopUp.h"

#include <string>

#include "engine/core/World.h"
#include "kit/core/SConstant.h"
#include "kit/manager/SManager.h"
#include "kit/popups/SKitEvents.h"
#include "kit/popups/SKitSounds.h"
#include "kit/services/SNativeMobile.h"

namespace Pelikit {
namespace {

constexpr std::string_view kEnglishMessage =
    "If you love our game, \nplease take a moment in the Play Store.\nThank your support ^^";

}  // namespace

RatePopUp::RatePopUp(engine::Label& lblRate) : lblRate(&lblRate) {}

void RatePopUp::OnCreate() {
  GetGameObject().SetName(std::string(SConstant::NAME_SDK_RATE_POPUP));
  const SManager* kit = SManager::Instance();
  // Without a kit manager, or in another language, the template's own text stays.
  if (kit && kit->IsEN() && lblRate) lblRate->SetText(std::string(kEnglishMessage));
}

void RatePopUp::Show(const std::any& data) {
  SDKBasePopup::Show(data);
  SKitEvents::Record("s_rate_show");
}

void RatePopUp::Clear() {
  SDKBasePopup::Clear();
  GetGameObject().GetTransform().localPosition.z = 0.0f;
}

void RatePopUp::OnClickedYesButton() {
  SKitSounds::Play(GetWorld(), SKitSound::Button);
  SKitEvents::Clicked("Rate");
  const SManager* kit = SManager::Instance();
  // With no manager or no native services the store step is skipped, but the answer is still
  // recorded and the popup still closes.
  if (SNativeMobile* native = kit ? kit->Native() : nullptr) native->GotoRateAppByUrl();
  SKitEvents::Record("s_rate_yes");
  Hide();
}

void RatePopUp::OnClickedNoButton() {
  SKitSounds::Play(GetWorld(), SKitSound::Button);
  // Unlike yes, a refusal sends no CLICKED_BUTTON broadcast, just the analytics record.
  SKitEvents::Record("s_rate_cancel");
  Hide();
}

}  // namespace Pelikit
