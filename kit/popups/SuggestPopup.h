#pragma once

#include <any>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/core/models/SuggestItemModel.h"
#include "kit/popups/SDKBasePopup.h"
#include "kit/popups/SVideoPlayer.h"

namespace Pelikit {

class SSuggestApp;

// Promotes one of the maker's apps: its name, and its picture or its video (played
// muted), with buttons to its store page and one to close. Choosing the app marks it
// promoted for good; closing does not. An app whose media cannot be shown is marked
// too, and the popup hides itself.
class SuggestPopup : public SDKBasePopup {
 public:
  // The parts, under the popup's object.
  struct Parts {
    engine::Button* btnClose = nullptr;
    engine::Button* btnOke = nullptr;
    engine::Button* btnPlayNow = nullptr;
    engine::Button* btnGame = nullptr;
    engine::Image* imgGame = nullptr;  // may carry a button too
    engine::Label* lblTitle = nullptr;
    engine::Label* lblPlay = nullptr;
    engine::Label* lblNameGame = nullptr;
    SVideoPlayer* videoGame = nullptr;  // on an object with an image
  };

  explicit SuggestPopup(const Parts& parts);

  // The base Show; then, with a SuggestItemModel in `data`, the texts in this app's
  // language (App.ApplyLang not 0: English), "s_suggest_show_" + GameID, and its video or picture by Type. Without
  // one, hidden.
  void Show(const std::any& data) override;
  // The base Hide, then ClearShow.
  void Hide() override;
  // ClearShow.
  void Clear() override;

  // Click sound, the app marked, its store page opened, hidden, "s_suggest_choose_" +
  // GameID. Nothing without an app.
  void OnButtonPlay();
  void OnButtonOke() { OnButtonPlay(); }
  // Click sound, hidden, "s_suggest_cancel_" + GameID.
  void OnButtonClose();

  // The cached picture, else the shipped LocalPath one, else the maker's default
  // picture (without the name); an empty cached file, or none at all, marks the app
  // and hides the popup.
  void ShowImage(const SuggestItemModel& v);
  // The cached video, else the shipped LocalPath one; without either the app is marked
  // and the popup hidden.
  void ShowVideo(const SuggestItemModel& v);
  // Stops the video, takes the picture off and deactivates both.
  void ClearShow();

  // The app on show; none.
  const std::optional<SuggestItemModel>& App() const { return app; }

 protected:
  // Names the object "SDK_SUGGEST_POPUP" and binds the buttons.
  void OnCreate() override;

 private:
  SSuggestApp* Service() const;
  void Abandon(const SuggestItemModel& v);

  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnOke;
  engine::Ref<engine::Button> btnPlayNow;
  engine::Ref<engine::Button> btnGame;
  engine::Ref<engine::Image> imgGame;
  engine::Ref<engine::Label> lblTitle;
  engine::Ref<engine::Label> lblPlay;
  engine::Ref<engine::Label> lblNameGame;
  engine::Ref<SVideoPlayer> videoGame;
  std::optional<SuggestItemModel> app;
};

}  // namespace Pelikit
