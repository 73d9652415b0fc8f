#pragma once

#include <any>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "kit/popups/SDKBasePopup.h"

namespace Pelikit {

// The maker's links: the fan page, more games, the store page for feedback, a donation
// button and a button back to the game. Each button plays the click sound, then
// broadcasts CLICKED_BUTTON (where it has a name), acts, and records its analytics
// event last.
class InfoPopup : public SDKBasePopup {
 public:
  // The five buttons, under the popup's object.
  struct Buttons {
    engine::Button* btnFacebook = nullptr;
    engine::Button* btnMore = nullptr;
    engine::Button* btnDonate = nullptr;
    engine::Button* btnFeedback = nullptr;
    engine::Button* btnPlay = nullptr;
  };

  explicit InfoPopup(const Buttons& buttons);

  // The base Show, then records "s_info_show".
  void Show(const std::any& data) override;
  // Nothing.
  void Clear() override;

  // Hidden.
  void OnButtonPlay();
  // "More", the maker's developer page, "s_info_more".
  void OnButtonMore();
  // "s_info_donate" only.
  void OnButtonDonate();
  // "Feedback", the app's page through the rate flow, "s_info_feedback".
  void OnButtonFeedback();
  // "Facebook", the configured fan page, "s_info_facebook".
  void OnButtonFacebook();

 protected:
  // Names the object "SDK_INFO_POPUP" and binds the five buttons.
  void OnCreate() override;

 private:
  void Click();

  engine::Ref<engine::Button> btnFacebook;
  engine::Ref<engine::Button> btnMore;
  engine::Ref<engine::Button> btnDonate;
  engine::Ref<engine::Button> btnFeedback;
  engine::Ref<engine::Button> btnPlay;
};

}  // namespace Pelikit
