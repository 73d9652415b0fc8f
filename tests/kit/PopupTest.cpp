/*
 * Checks how the kit manager builds and shows its interface: the container it places on the root
 * canvas, the popups and toast made inside it from templates, and the choice of template by
 * language and layout. Tests register their own templates before the kit starts, so the popups are
 * NotingPopups that record what each Show was given. They then call the manager's show and hide
 * methods, step frames where an animation or a deferred destroy needs them, and read the resulting
 * objects, opacity, scale and clicks.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kit/manager/SManager.h"
#include "kit/core/models/ForceUpdateModel.h"
#include "kit/popups/SContainer.h"
#include "kit/popups/SDKBasePopup.h"
#include "KitSceneSupport.h"

namespace kittest {
namespace {

using Pelikit::SDKBasePopup;
using Pelikit::SManager;

// The canvas is 1080 x 1920 with its origin in the middle, so x runs from -540 to 540 and y from
// -960 to 960.
constexpr engine::Rect kWholeCanvas{-540.0f, -960.0f, 1080.0f, 1920.0f};

// A popup as its template makes it: a cover image that stops the pointer while shown,
// an inner panel for the entrance, and a note of what each Show was given.
class NotingPopup : public SDKBasePopup {
 public:
  // One entry per Show, so the size counts the calls; an empty entry means the popup was shown
  // without data.
  std::vector<std::any> shown;

  void Show(const std::any& data) override {
    shown.push_back(data);
    SDKBasePopup::Show(data);
  }
};

// A template of a NotingPopup named `name`, left off-centre and scaled, as a resource
// may leave it, so that Init has something to lay out.
engine::TemplateRegistry::Builder PopupTemplate(std::string name) {
  // The name is captured by value because the builder runs later, when the kit first needs the
  // popup.
  return [name](engine::World& world, engine::GameObject* parent) {
    engine::GameObject* root = world.CreateObject(name, parent);
    root->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(0, 0, 0, 160));
    engine::RectTransform& rect = *root->GetComponent<engine::RectTransform>();
    rect.SetSizeDelta({300.0f, 200.0f});
    rect.SetAnchoredPosition({120.0f, -80.0f});
    root->GetTransform().localScale = {2.0f, 2.0f, 2.0f};
    engine::RectTransform& panel = engine::UiFactory::CreateElement(*root, "pPanel", {600.0f, 400.0f});
    root->AddComponent<NotingPopup>()->pContainer = &panel.GetGameObject();
    return root;
  };
}

// Null when the slot is empty and also when its object carries no NotingPopup, so a non-null
// result proves that the test's own template was used.
NotingPopup* PopupIn(const engine::Ref<engine::GameObject>& slot) {
  return slot ? slot->GetComponent<NotingPopup>() : nullptr;
}

TEST(KitContainer, IsMadeAtStartUpAsTheLastChildOfTheRootCanvasAndFillsIt) {
  KitScene scene;
  engine::GameObject& canvas = scene.AddCanvas();
  SManager& kit = scene.Started();

  engine::GameObject* container = kit.containerUI.Get();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->Name(), "SDK_CONTAINER");
  EXPECT_EQ(container->Parent(), &canvas);
  EXPECT_EQ(container->SiblingIndex(), 1u) << "after the game's screens";
  EXPECT_EQ(container->GetComponent<engine::RectTransform>()->CanvasRect(), kWholeCanvas);
  EXPECT_EQ(kit.GetRootCanvas(), canvas.GetComponent<engine::Canvas>());

  kit.CreateSDKContainer();
  EXPECT_EQ(canvas.ChildCount(), 2u) << "a second call makes no second container";

  // Init lays the container out again however it was left.
  engine::RectTransform& rect = *container->GetComponent<engine::RectTransform>();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({200.0f, 100.0f});
  rect.SetAnchoredPosition({40.0f, -30.0f});
  container->GetTransform().localScale = {0.5f, 0.5f, 1.0f};
  container->GetComponent<Pelikit::SContainer>()->Init();
  EXPECT_EQ(rect.CanvasRect(), kWholeCanvas);
  EXPECT_EQ(rect.AnchorMin(), (engine::Vector2{0.0f, 0.0f})) << "stretched, so it follows the canvas";
  EXPECT_EQ(rect.AnchorMax(), (engine::Vector2{1.0f, 1.0f}));
  EXPECT_EQ(container->GetTransform().localScale.x, 1.0f);
}

TEST(KitContainer, AnElementAskedForWithoutACanvasIsMadeOnceThereIsOne) {
  KitScene scene;
  SManager& kit = scene.Started();
  EXPECT_FALSE(kit.containerUI);

  kit.ShowMessage("Chưa có giao diện");
  EXPECT_FALSE(kit.containerUI);
  EXPECT_FALSE(kit.pToast);

  scene.AddCanvas();
  // The label ends up with this text: the message sent while there was no canvas does not come
  // back once there is one.
  kit.ShowMessage("Đã có giao diện");
  ASSERT_TRUE(kit.containerUI);
  ASSERT_TRUE(kit.pToast);
  EXPECT_EQ(kit.pToast->Parent(), kit.containerUI.Get());
  ASSERT_NE(scene.ToastLabel(), nullptr);
  EXPECT_EQ(scene.ToastLabel()->Text(), "Đã có giao diện");
}

TEST(KitPopup, IsLaidOverTheContainerAndSwitchesOpacityAndInputWithoutDeactivating) {
  KitScene scene;
  engine::GameObject& canvas = scene.AddCanvas();
  int clicks = 0;
  // Lies under the popup at the centre of the canvas, where the taps land, so `clicks` tells
  // whether a touch got through.
  engine::UiFactory::CreateButton(*canvas.Child(0), "btnBehind", "", {400.0f, 200.0f})
      .onClick.Add(&canvas, [&clicks] { ++clicks; });
  // Registered before the kit starts, under the path that the scene's default Vietnamese
  // configuration leads to, so ShowInfoPopup builds this popup.
  scene.World().Templates().Register("Pelikit/Prefabs/pInfo-vn", PopupTemplate("pInfoTest"));
  SManager& kit = scene.Started();

  kit.ShowInfoPopup();
  NotingPopup* popup = PopupIn(kit.pInfo);
  ASSERT_NE(popup, nullptr);
  engine::GameObject& root = popup->GetGameObject();
  EXPECT_EQ(root.Parent(), kit.containerUI.Get());
  // The template left the root at scale 2, 300 x 200 and off-centre; these values show that the
  // popup was laid out again when it was made.
  EXPECT_EQ(root.GetTransform().localScale.x, 1.0f);
  EXPECT_EQ(root.GetComponent<engine::RectTransform>()->CanvasRect(), kWholeCanvas);
  ASSERT_NE(popup->CanvasGroup(), nullptr);
  EXPECT_EQ(popup->CanvasGroup(), root.GetComponent<engine::CanvasGroup>());
  ASSERT_EQ(popup->shown.size(), 1u);
  EXPECT_FALSE(popup->shown[0].has_value());

  EXPECT_FALSE(popup->IsHide());
  EXPECT_EQ(popup->CanvasGroup()->Alpha(), 1.0f);
  EXPECT_TRUE(popup->CanvasGroup()->BlocksRaycasts());
  scene.Tap({0.0f, 0.0f});
  EXPECT_EQ(clicks, 0) << "a popup on screen takes the touch";

  kit.HideAllPopup();
  EXPECT_TRUE(popup->IsHide());
  EXPECT_EQ(popup->CanvasGroup()->Alpha(), 0.0f);
  EXPECT_FALSE(popup->CanvasGroup()->BlocksRaycasts());
  // Hiding works through the canvas group alone. The object stays active, so code that looks at
  // ActiveSelf cannot tell a hidden popup from a shown one; IsHide can.
  EXPECT_TRUE(root.ActiveSelf());
  scene.Tap({0.0f, 0.0f});
  EXPECT_EQ(clicks, 1) << "a hidden popup lets the touch through";

  kit.ShowInfoPopup();
  EXPECT_EQ(PopupIn(kit.pInfo), popup) << "made once, then reused";
  EXPECT_EQ(popup->shown.size(), 2u);
}

TEST(KitPopup, TheEntranceGrowsThePanelOnItsFramesAndRestartsOnAnotherShow) {
  KitScene scene;
  scene.AddCanvas();
  scene.World().Templates().Register("Pelikit/Prefabs/pInfo-vn", PopupTemplate("pInfoTest"));
  SManager& kit = scene.Started();
  scene.Step(5);

  kit.ShowInfoPopup();
  NotingPopup* popup = PopupIn(kit.pInfo);
  ASSERT_NE(popup, nullptr);
  engine::GameObject& panel = *popup->pContainer;
  engine::AnimationSystem& animation = engine::AnimationSystem::Of(scene.World());
  const std::string tag = engine::AnimationSystem::TagOf(*popup);
  auto scale = [&panel] { return panel.GetTransform().localScale; };

  // The panel goes from 0.9 up to 1.1 at 0.5 s and back to 1.0 at 1 s. With 30 frames to 0.5 s, 29
  // steps stop one frame short of each mark, so the checks pin the exact frame.
  EXPECT_EQ(scale().x, 0.9f);
  scene.Step(29);
  EXPECT_LT(scale().x, 1.1f);
  scene.Step();  // 0.5 s
  EXPECT_FLOAT_EQ(scale().x, 1.1f);
  EXPECT_FLOAT_EQ(scale().z, 1.1f);
  scene.Step(29);
  EXPECT_GT(scale().x, 1.0f);
  EXPECT_TRUE(animation.IsRunning(tag));
  scene.Step();  // 1 s
  EXPECT_FLOAT_EQ(scale().x, 1.0f);
  EXPECT_FALSE(animation.IsRunning(tag));

  kit.ShowInfoPopup();
  scene.Step(20);
  kit.ShowInfoPopup();
  EXPECT_EQ(scale().x, 0.9f) << "a second show starts the entrance again";
  // 30 frames after the second show is the peak again. Had the first entrance gone on, this would
  // be its frame 50, already on the way down from 1.1.
  scene.Step(30);
  EXPECT_FLOAT_EQ(scale().x, 1.1f);

  // Stopped at the peak on purpose: the panel must go to 1.0 and not stay at 1.1.
  animation.KillByTag(tag);
  EXPECT_EQ(scale().x, 1.0f) << "a stopped entrance leaves the panel at its size";

  popup->pContainer = nullptr;
  popup->Show({});
  EXPECT_FALSE(popup->IsHide());
  EXPECT_FALSE(animation.IsRunning(tag)) << "without a panel there is no entrance";
}

TEST(KitPopup, EachPopupHidesTheOthersButNotTheToast) {
  KitScene scene;
  scene.AddCanvas();
  scene.World().Templates().Register("Pelikit/Prefabs/pInfo-vn", PopupTemplate("pInfoTest"));
  scene.World().Templates().Register("Pelikit/Prefabs/pForce-vn", PopupTemplate("pForceTest"));
  SManager& kit = scene.Started();

  kit.ShowInfoPopup();
  // Shown between the two popups, so that both ShowForceUpdate and HideAllPopup get the chance to
  // hide it wrongly.
  kit.ShowMessage("Vẫn hiện");
  kit.ShowForceUpdate();
  NotingPopup* info = PopupIn(kit.pInfo);
  NotingPopup* force = PopupIn(kit.pForce);
  ASSERT_NE(info, nullptr);
  ASSERT_NE(force, nullptr);
  EXPECT_TRUE(info->IsHide());
  EXPECT_FALSE(force->IsHide());
  ASSERT_EQ(force->shown.size(), 1u);
  // The pointer form of any_cast gives null on an empty value or another type, where the value
  // form would throw and end the test.
  EXPECT_NE(std::any_cast<Pelikit::ForceUpdateModel>(&force->shown[0]), nullptr)
      << "the force-update popup is given the configuration's ForceUpdate";

  kit.HideAllPopup();
  EXPECT_TRUE(force->IsHide());
  ASSERT_NE(scene.ToastPanel(), nullptr);
  EXPECT_TRUE(scene.ToastPanel()->ActiveSelf()) << "the toast is not a popup";
}

TEST(KitPopup, ARateRequestNeedsTheNativeServicesAndASecondRequestRemovesThePopup) {
  // Without a configuration the start-up attaches no native services.
  KitScene scene(std::nullopt);
  scene.AddCanvas();
  // The -en path, because without a configuration the kit falls back to English.
  scene.World().Templates().Register("Pelikit/Prefabs/pRate-en", PopupTemplate("pRateTest"));
  SManager& kit = scene.Started();

  kit.RateUs(true);
  EXPECT_FALSE(kit.pRate) << "no native services are attached";
  EXPECT_FALSE(kit.IsRated);

  kit.ShowRatePopup();
  ASSERT_NE(PopupIn(kit.pRate), nullptr);
  EXPECT_FALSE(PopupIn(kit.pRate)->IsHide());

  kit.IsRated = true;
  // With IsRated set, asking again removes the popup instead of showing it. The slot reads empty
  // at once, but the object goes only at the end of the frame, hence the Step before the lookup.
  kit.ShowRatePopup();
  EXPECT_FALSE(kit.pRate);
  scene.Step();
  EXPECT_EQ(scene.Object("SDK_CONTAINER/pRateTest"), nullptr) << "destroyed at the end of the frame";
}

TEST(KitTemplates, TheVariantsFollowTheConfiguration) {
  // `wrongToast` is the layout that must not be chosen, and `info` names the popup that must be.
  // Without a configuration the kit takes English and must not use the vertical toast.
  struct Case {
    const char* name;
    std::optional<std::string_view> config;
    const char* wrongToast;
    const char* info;
  };
  const Case cases[] = {
      {"portrait, Vietnamese", kPortraitVietnamese, "Pelikit/Prefabs/pToast-horizontal", "INFO_VN"},
      {"landscape, English", R"({"App": {"IsVertical": 0, "ApplyLang": 1}})", "Pelikit/Prefabs/pToast-vertical",
       "INFO_EN"},
      {"no configuration", std::nullopt, "Pelikit/Prefabs/pToast-vertical", "INFO_EN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, since the kit starts with the configuration given here and
    // templates are registered per world.
    KitScene scene(c.config);
    scene.AddCanvas();
    engine::TemplateRegistry& templates = scene.World().Templates();
    // Registered ahead of the kit: the kit keeps them, so the wrong toast shows up by name.
    templates.Register(c.wrongToast, PopupTemplate("WRONG_TOAST"));
    // Both languages are registered, each under its own object name, so the name found in pInfo
    // tells which path the kit asked for.
    templates.Register("Pelikit/Prefabs/pInfo-en", PopupTemplate("INFO_EN"));
    templates.Register("Pelikit/Prefabs/pInfo-vn", PopupTemplate("INFO_VN"));
    SManager& kit = scene.Started();

    kit.ShowMessage("Thử");
    kit.ShowInfoPopup();
    EXPECT_NE(scene.Object("SDK_CONTAINER/SDK_TOAST_MESSAGE"), nullptr);
    EXPECT_EQ(scene.Object("SDK_CONTAINER/WRONG_TOAST"), nullptr);
    ASSERT_TRUE(kit.pInfo);
    EXPECT_EQ(kit.pInfo->Name(), c.info);
  }
}

}  // namespace
}  // namespace kittest
