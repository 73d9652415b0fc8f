#pragma once

#include <any>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/core/models/ForceUpdateModel.h"
#include "kit/popups/SDKBasePopup.h"

namespace Pelikit {

// Demands an update: shown at start-up in force-update mode, it fills the container,
// takes every touch and has no button that closes it. Its one button opens the
// configured store address through the desktop's URL opener, whose allow-list refuses
// anything but web and mail addresses. The "-vn" template carries the Vietnamese message.
class ForceDialog : public SDKBasePopup {
 public:
  // `btnDownload` and `lblContent` lie under the popup's object.
  ForceDialog(engine::Button& btnDownload, engine::Label& lblContent);

  // The base Show, then keeps the ForceUpdateModel in `value` and hides again when its
  // address is blank; none (or another type, a caller's mistake that is logged) hides
  // it too. Records "s_force_show" in every case.
  void Show(const std::any& value) override;

  // Click sound; with a model, "s_force_download" and its address (trimmed) opened.
  // The popup stays.
  void OnDownloadButton();

  // The model last shown; none.
  const std::optional<ForceUpdateModel>& Data() const { return data; }

 protected:
  // Names the object "SDK_FOCRE_POPUP", binds the button; in English writes the
  // English message.
  void OnCreate() override;

 private:
  engine::Ref<engine::Button> btnDownload;
  engine::Ref<engine::Label> lblContent;
  std::optional<ForceUpdateModel> data;
};

}  // namespace Pelikit
