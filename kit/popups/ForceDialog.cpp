/*
 * Shows the update demand and opens the store address from its model. Show keeps a copy of the
 * model, and a later button press reads the address from that copy. Without a usable address the
 * dialog hides itself again.
 */
#include "kit/popups/ForceDialog.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "kit/core/SConstant.h"
#include "kit/core/SUtil.h"
#include "kit/manager/SManager.h"
#include "kit/popups/SKitEvents.h"
#include "kit/popups/SKitSounds.h"
#include "platform/UrlOpener.h"

namespace Pelikit {
namespace {

constexpr std::string_view kEnglishMessage =
    "There is a newer version available \nfor download!\nPlease update the app \n by visiting the Google Store.";

}  // namespace

ForceDialog::ForceDialog(engine::Button& btnDownload, engine::Label& lblContent)
    : btnDownload(&btnDownload), lblContent(&lblContent) {}

void ForceDialog::OnCreate() {
  GetGameObject().SetName(std::string(SConstant::NAME_SDK_FOCRE_POPUP));
  if (btnDownload) btnDownload->onClick.Add(this, &ForceDialog::OnDownloadButton);
  const SManager* kit = SManager::Instance();
  // In any other language, or without a kit, the label keeps the text its template gave it.
  if (kit && kit->IsEN() && lblContent) lblContent->SetText(std::string(kEnglishMessage));
}

void ForceDialog::Show(const std::any& value) {
  SDKBasePopup::Show(value);
  // The pointer form of any_cast gives null for an empty value or another type instead of
  // throwing, so both end in the else branch.
  if (const auto* model = std::any_cast<ForceUpdateModel>(&value)) {
    data = *model;
    if (SUtil::IsBlank(model->AppUrl)) Hide();
  } else {
    if (value.has_value()) engine::Log::Warning("the force-update popup was given something other than its model");
    data.reset();
    Hide();
  }
  SKitEvents::Record("s_force_show");
}

void ForceDialog::OnDownloadButton() {
  SKitSounds::Play(GetWorld(), SKitSound::Button);
  if (!data) return;
  SKitEvents::Record("s_force_download");
  if (auto* opener = GetWorld().GetService<platform::UrlOpener>()) opener->Open(SUtil::Trim(data->AppUrl));
}

}  // namespace Pelikit
