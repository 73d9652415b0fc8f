/*
 * Checks the kit's toast: its timed rise and fade, its replacement by a newer message, its text,
 * how it lets touches through and its absence in force-update mode. Tests that share the default
 * configuration use a fixture that starts a scene; the others build their own, because the
 * configuration is passed when the scene is constructed. The timing tests show a message, read the
 * resting position, then sample the toast after each stepped frame. Expected frame numbers are
 * seconds times 60, so a rise of 1.5 s ends on frame 90.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "kit/manager/SManager.h"
#include "kit/popups/SDKBasePopup.h"
#include "kit/popups/ToastMessage.h"
#include "KitSceneSupport.h"

namespace kittest {
namespace {

using Pelikit::SManager;
using Pelikit::ToastMessage;

// What the toast looks like after one frame.
struct ToastFrame {
  // Local position of the panel, so it compares directly with DefaultPosY().
  float y = 0.0f;
  float imageAlpha = 0.0f;
  float labelAlpha = 0.0f;
  bool active = false;
};

// A started kit in a scene with a canvas, a few frames in.
class ToastTest : public ::testing::Test {
 protected:
  // The test framework default-constructs the fixture anew for each TEST_F, so those tests all run
  // with kPortraitVietnamese and share no toast state.
  explicit ToastTest(std::optional<std::string_view> config = kPortraitVietnamese) : scene(config) {
    scene.AddCanvas();
    scene.Started();
    scene.Step(3);
  }

  SManager& Kit() { return scene.Kit(); }
  // Dereferences pToast without a check, so call it only once a toast exists; the tests here show
  // a message first.
  ToastMessage& Toast() { return *Kit().pToast->GetComponent<ToastMessage>(); }
  ToastFrame Now() {
    return {scene.ToastPanel()->GetTransform().localPosition.y, scene.ToastImage()->Alpha(),
            scene.ToastLabel()->Alpha(), scene.ToastPanel()->ActiveSelf()};
  }
  // The toast after each of the next `count` frames; element i is frame i + 1.
  std::vector<ToastFrame> Record(int count) {
    std::vector<ToastFrame> frames;
    for (int i = 0; i < count; ++i) {
      scene.Step();
      frames.push_back(Now());
    }
    return frames;
  }

  KitScene scene;
};

TEST_F(ToastTest, RisesThenFadesAndHidesOnTheFramesOfItsTimings) {
  struct Case {
    const char* name;
    std::function<void(SManager&)> show;
    float distance;
    int riseEnd;   // frame on which the rise ends
    int labelEnd;  // frame on which the label has faded
    int hidden;    // frame on which the image has faded and the toast hides
  };
  // The fades scale with the rise time: the label takes 0.6 of it and the image 0.7. For 2 s that
  // is 1.2 s and 1.4 s, so the rise ends on frame 120, the label on 120 + 72 = 192 and the image
  // on 120 + 84 = 204.
  const Case cases[] = {
      // 1.5 s up, then the label fades over 0.9 s and the image over 1.05 s.
      {"default timing", [](SManager& kit) { kit.ShowMessage("Lưu thành công"); }, 30.0f, 90, 144, 153},
      // 2 s up, then 1.2 s and 1.4 s.
      {"two seconds, 300 units", [](SManager& kit) { kit.ShowMessage("Nhận thưởng", 2.0, 300.0f); }, 300.0f, 120,
       192, 204},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show(Kit());
    const float rest = Toast().DefaultPosY();
    // No frame has run since the call, so showing alone must place the panel at its resting height
    // and activate it.
    EXPECT_EQ(Now().y, rest);
    EXPECT_TRUE(Now().active);
    // One frame more than the hiding frame, so the check for a running animation below is made
    // after the sequence has had time to end.
    const std::vector<ToastFrame> f = Record(c.hidden + 1);
    // Turns the 1-based frame numbers of the table into indices: frame 90 is f[89].
    auto at = [&f](int frame) { return f[static_cast<std::size_t>(frame - 1)]; };

    EXPECT_GT(at(1).y, rest);
    EXPECT_LT(at(c.riseEnd - 1).y, rest + c.distance);
    EXPECT_FLOAT_EQ(at(c.riseEnd).y, rest + c.distance);
    EXPECT_EQ(at(c.riseEnd).imageAlpha, 1.0f);
    EXPECT_EQ(at(c.riseEnd).labelAlpha, 1.0f);
    EXPECT_LT(at(c.riseEnd + 1).imageAlpha, 1.0f) << "both fades start when the rise ends";
    EXPECT_LT(at(c.riseEnd + 1).labelAlpha, 1.0f);

    EXPECT_GT(at(c.labelEnd - 1).labelAlpha, 0.0f);
    EXPECT_EQ(at(c.labelEnd).labelAlpha, 0.0f);
    EXPECT_GT(at(c.labelEnd).imageAlpha, 0.0f);

    EXPECT_TRUE(at(c.hidden - 1).active);
    EXPECT_GT(at(c.hidden - 1).imageAlpha, 0.0f);
    EXPECT_FALSE(at(c.hidden).active);
    // The image was still partly visible one frame earlier; full opacity here comes from the reset
    // on hiding, which leaves the toast ready for the next message.
    EXPECT_EQ(at(c.hidden).imageAlpha, 1.0f) << "hidden with its opacities restored";
    EXPECT_EQ(at(c.hidden).labelAlpha, 1.0f);
    EXPECT_FALSE(engine::AnimationSystem::Of(scene.World()).IsRunning(engine::AnimationSystem::TagOf(Toast())));
  }
}

TEST_F(ToastTest, ASecondToastReplacesTheFirstAtOnce) {
  // While the first rises, and while it fades.
  for (const int after : {40, 120}) {
    SCOPED_TRACE(after);
    Kit().ShowMessage("Câu thứ nhất");
    scene.Step(after);
    const float rest = Toast().DefaultPosY();
    // Guards the test itself: if the first toast had not moved, the return to rest checked below
    // would prove nothing.
    ASSERT_NE(Now().y, rest);

    Kit().ShowMessage("Câu thứ hai");
    EXPECT_EQ(scene.ToastLabel()->Text(), "Câu thứ hai");
    EXPECT_EQ(Now().y, rest);
    EXPECT_EQ(Now().imageAlpha, 1.0f);
    EXPECT_EQ(Now().labelAlpha, 1.0f);
    // The count covers the whole world, so any other animation running in this scene would also
    // break it.
    EXPECT_EQ(engine::AnimationSystem::Of(scene.World()).ActiveCount(), 1u) << "the first animation is stopped";

    // Recording starts at the second message, so the full default timing applies again: f[89] is
    // frame 90, the end of the rise, and f[152] is frame 153, where it hides.
    const std::vector<ToastFrame> f = Record(153);
    EXPECT_LT(f[88].y, rest + 30.0f);
    EXPECT_FLOAT_EQ(f[89].y, rest + 30.0f) << "the new text rises its own 1.5 s";
    EXPECT_TRUE(f[151].active);
    EXPECT_FALSE(f[152].active);
  }
}

TEST_F(ToastTest, NeverTakesATouch) {
  int clicks = 0;
  Kit().ShowMessage("Chạm xuyên qua");
  const engine::Vector2 centre = scene.World().GetPointer().CentreOf(*scene.ToastPanel());
  // The button is centred on the toast panel, so the tap hits both and can only count if the toast
  // lets it through.
  engine::UiFactory::CreateButton(*scene.Object("pGame"), "btnBehind", "", {1000.0f, 400.0f}, centre)
      .onClick.Add(scene.Object("pGame"), [&clicks] { ++clicks; });
  scene.Tap(centre);
  EXPECT_EQ(clicks, 1);
}

TEST(Toast, ShowsItsTextTrimmedInTheKitsLanguage) {
  struct Case {
    const char* name;
    std::optional<std::string_view> config;
    std::function<void(SManager&)> show;
    const char* expected;
  };
  // ApplyLang 1 selects the English texts; the case without any configuration expects English as
  // well.
  constexpr std::string_view kEnglish = R"({"App": {"IsVertical": 1, "ApplyLang": 1}})";
  const Case cases[] = {
      {"spaces and line breaks at both ends", kPortraitVietnamese,
       [](SManager& kit) { kit.ShowMessage(" \n\t Lỗi  kết nối \r\n "); }, "Lỗi  kết nối"},
      {"thanks in Vietnamese", kPortraitVietnamese, [](SManager& kit) { kit.ShowThankMessage(); },
       "Cảm ơn bạn nhiều ^^"},
      {"thanks in English", kEnglish, [](SManager& kit) { kit.ShowThankMessage(); }, "Thanks for your support ^^"},
      {"no connection in Vietnamese", kPortraitVietnamese, [](SManager& kit) { kit.ShowDisconnectMessage(); },
       "Không có kết nối mạng !"},
      {"no connection without a configuration", std::nullopt, [](SManager& kit) { kit.ShowDisconnectMessage(); },
       "Unable to connect to the internet !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KitScene scene(c.config);
    scene.AddCanvas();
    // No frame is stepped after showing, so the label must carry its final text as soon as the
    // call returns.
    c.show(scene.Started());
    ASSERT_NE(scene.ToastLabel(), nullptr);
    EXPECT_EQ(scene.ToastLabel()->Text(), c.expected);
  }
}

TEST(Toast, NothingShowsInForceUpdateMode) {
  KitScene scene(R"({"ForceUpdate": {"IsOn": 1, "AppUrl": "market://details?id=vn.trithuc"},
                     "App": {"IsVertical": 1, "ApplyLang": 0}})");
  scene.AddCanvas();
  // The force-update popup's own template comes later; this one stands in front of the app.
  scene.World().Templates().Register("Pelikit/Prefabs/pForce-vn", [](engine::World& world, engine::GameObject* parent) {
    engine::GameObject* root = world.CreateObject("pForceTest", parent);
    root->AddComponent<Pelikit::SDKBasePopup>();
    return root;
  });
  SManager& kit = scene.Started();
  EXPECT_TRUE(kit.IsFocreUpdate);
  ASSERT_TRUE(kit.pForce) << "start-up shows the force-update popup";
  EXPECT_FALSE(kit.pForce->GetComponent<Pelikit::SDKBasePopup>()->IsHide());
  // With the container present, the missing toast below cannot be put down to having nowhere to
  // attach it.
  ASSERT_TRUE(kit.containerUI);

  kit.ShowMessage("Không hiện");
  kit.ShowThankMessage();
  scene.Step();
  EXPECT_FALSE(kit.pToast);
  EXPECT_EQ(scene.Object("SDK_CONTAINER/SDK_TOAST_MESSAGE"), nullptr);
}

}  // namespace
}  // namespace kittest
