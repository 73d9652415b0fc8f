/*
 * Puts builders for the popup container and the two toasts into a world's template registry, then
 * lets the three popup template classes add theirs. No object is made while registering: a builder
 * makes them when it is called with a world and a parent. A path that is already taken is skipped,
 * so a game's own layout has to be in the registry before Register runs. Both toast paths share
 * one build function and differ only in their ToastLayout.
 */
#include "kit/popups/KitTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kit/popups/DailyRewardTemplate.h"
#include "kit/popups/SContainer.h"
#include "kit/popups/ServicePopupTemplates.h"
#include "kit/popups/SuggestPopupTemplates.h"
#include "kit/popups/ToastMessage.h"

namespace Pelikit {
namespace {

// Where and how large the toast's panel sits, from the centre of the screen.
struct ToastLayout {
  engine::Vector2 size;
  float restingY;
  float fontSize;
};

// The y axis grows upward, so both panels rest below the centre. The landscape one is wider,
// flatter and lower: centred at -760 with a height of 110, it spans -815 to -705.
constexpr ToastLayout kVerticalToast{{880.0f, 150.0f}, -560.0f, 44.0f};
constexpr ToastLayout kHorizontalToast{{1000.0f, 110.0f}, -760.0f, 38.0f};
constexpr engine::Color kToastBackground = engine::Color::FromBytes(64, 68, 86);
constexpr float kToastCorner = 36.0f;
constexpr float kToastPadding = 32.0f;

engine::GameObject* BuildContainer(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = world.CreateObject("S_Container", parent);
  engine::RectTransform::Require(*root).Stretch();
  root->AddComponent<SContainer>();
  return root;
}

// A full-screen root that takes no touch, over a rounded panel with one centred label;
// the panel stays inactive until a message shows.
engine::GameObject* BuildToast(engine::World& world, engine::GameObject* parent, const ToastLayout& layout) {
  engine::GameObject* root = world.CreateObject("pToast", parent);
  engine::RectTransform::Require(*root).Stretch();
  engine::Image& panel = engine::UiFactory::CreateImage(*root, "pContainer", kToastBackground, layout.size,
                                                        {0.0f, layout.restingY}, kToastCorner);
  engine::Label& label = engine::UiFactory::CreateLabel(panel.GetGameObject(), "lblMess", "", layout.fontSize, {});
  engine::UiFactory::Fill(label.GetRect(), kToastPadding);
  panel.GetGameObject().SetActive(false);
  // The component goes on the root, which stays active, and not on the panel that was just
  // switched off; it gets the panel and the label as references.
  root->AddComponent<ToastMessage>(panel.GetGameObject(), label);
  return root;
}

}  // namespace

void KitTemplates::RegisterMissing(engine::World& world, std::string_view path,
                                   engine::TemplateRegistry::Builder builder) {
  if (world.Templates().Has(path)) return;
  // The registry gets its own string, so `path` need not outlive the call.
  world.Templates().Register(std::string(path), std::move(builder));
}

void KitTemplates::Register(engine::World& world) {
  RegisterMissing(world, kContainer, BuildContainer);
  // The lambda fits BuildToast to the registry's builder signature, which has no place for a
  // layout.
  RegisterMissing(world, kToastVertical, [](engine::World& w, engine::GameObject* parent) {
    return BuildToast(w, parent, kVerticalToast);
  });
  RegisterMissing(world, kToastHorizontal, [](engine::World& w, engine::GameObject* parent) {
    return BuildToast(w, parent, kHorizontalToast);
  });
  ServicePopupTemplates::Register(world);
  DailyRewardTemplate::Register(world);
  SuggestPopupTemplates::Register(world);
}

}  // namespace Pelikit
