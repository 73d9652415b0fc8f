#pragma once

#include <any>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "kit/popups/SDKBasePopup.h"

namespace Pelikit {

// Asks the player to rate the app. Its template binds the yes and no buttons to the two
// handlers. The "-vn" template carries the Vietnamese message; in English the popup
// writes its own.
class RatePopUp : public SDKBasePopup {
 public:
  // `lblRate` is the message label, under the popup's object.
  explicit RatePopUp(engine::Label& lblRate);

  // The base Show, then records "s_rate_show".
  void Show(const std::any& data) override;
  // The base Clear, then the root's local z back to 0.
  void Clear() override;

  // Click sound, CLICKED_BUTTON "Rate", the app's page in the store (through the native
  // services' rate flow), "s_rate_yes", then hidden.
  void OnClickedYesButton();
  // Click sound, "s_rate_cancel", then hidden.
  void OnClickedNoButton();

 protected:
  // Names the object "SDK_RATE_POPUP"; in English writes the English message.
  void OnCreate() override;

 private:
  engine::Ref<engine::Label> lblRate;
};

}  // namespace Pelikit
