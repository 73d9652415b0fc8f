#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/ads/AdKind.h"
#include "platform/ads/Promotion.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace platform {

class PromotionTile;

// The full-screen house advert: an opaque layer over the whole canvas that stops the
// pointer, with the label "Quảng cáo", a seconds counter, a close button that shows once
// the advert may be closed, and a promotion card of one of the maker's apps; a rewarded
// video adds its progress bar and a hint. It only presents: the stage decides when.
class HouseAdOverlay : public engine::Component {
 public:
  // Builds the overlay, inactive, as "pAdOverlay" under `parent` (a canvas); a press of
  // its close button calls `onClose`.
  static HouseAdOverlay& Build(engine::GameObject& parent, std::function<void()> onClose);

  // Shows `promotion` as an advert of `kind`, not yet closable.
  void Present(const Promotion& promotion, AdKind kind);
  // The counter shows `seconds` (hidden at 0); the bar of a rewarded video `progress` (0 to 1).
  void SetCountdown(int seconds, float progress);
  // Shows or hides the close button.
  void SetClosable(bool closable);
  // A rewarded video that has been watched to its end says so.
  void SetRewardEarned();
  // Takes the overlay off the screen.
  void Dismiss();

  // Whether the close button shows.
  bool IsClosable() const;

 private:
  void Wire(engine::GameObject& root);
  // The close button's click.
  void OnCloseButton();

  std::function<void()> onClose;
  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<engine::GameObject> counter;
  engine::Ref<engine::Label> counterText;
  engine::Ref<engine::Label> name;
  engine::Ref<engine::Label> hint;
  engine::Ref<engine::GameObject> progressBar;
  engine::Ref<engine::Image> progressFill;
  engine::Ref<PromotionTile> tile;
};

}  // namespace platform
