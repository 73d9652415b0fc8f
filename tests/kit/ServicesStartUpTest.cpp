/*
 * Starts the kit with small configurations and checks which services it attaches to its own
 * object. The notification, game centre and native services depend on the IsOn values, and
 * force-update mode suppresses them together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/services/SGameCenter.h"
#include "kit/services/SNativeMobile.h"
#include "kit/services/SPushNotification.h"
#include "ServicesTestSupport.h"

namespace kittest {
namespace {

TEST(KitServicesStartUp, TheKitManagerAttachesTheServicesAsTheConfigurationSays) {
  struct Case {
    const char* config;
    bool native, noti, center, signedIn;
  };
  // The switches read 2 differently: it leaves the reminders off, but still attaches the game
  // centre without signing in. The last row turns everything on together with ForceUpdate, which
  // wins over the other switches.
  const std::vector<Case> cases = {
      {R"({"PushNoti": {"IsOn": 1}, "GameCenter": {"IsOn": 1}})", true, true, true, true},
      {R"({"PushNoti": {"IsOn": 0}, "GameCenter": {"IsOn": 0}})", true, false, false, false},
      {R"({"PushNoti": {"IsOn": 2}, "GameCenter": {"IsOn": 2}})", true, false, true, false},
      {R"({"ForceUpdate": {"IsOn": 1}, "PushNoti": {"IsOn": 1}, "GameCenter": {"IsOn": 1}})", false, false, false,
       false},
  };
  for (const Case& c : cases) {
    ServicesScene scene(c.config);
    Pelikit::SManager& kit = scene.Kit();
    engine::GameObject& object = kit.GetGameObject();
    EXPECT_EQ(kit.Native() != nullptr, c.native) << c.config;
    EXPECT_EQ(kit.Noti() != nullptr, c.noti) << c.config;
    EXPECT_EQ(kit.Center() != nullptr, c.center) << c.config;
    EXPECT_EQ(object.GetComponent<Pelikit::SNativeMobile>() != nullptr, c.native) << "on the kit's own object";
    EXPECT_EQ(scene.Get<platform::GameService>().IsSignedIn(), c.signedIn) << c.config;
    // Native is null in the force-update row. Elsewhere the service must hold the same
    // configuration as the kit.
    if (kit.Native()) {
      EXPECT_EQ(kit.Native()->data, kit.Data());
    }
  }
}

TEST(KitServicesStartUp, WithoutConfigurationNothingIsAttached) {
  // Text that does not parse leaves the kit without data, and without data not even the native
  // service is attached, though it needs no switch.
  ServicesScene scene("not json");
  Pelikit::SManager& kit = scene.Kit();
  EXPECT_EQ(kit.Data(), nullptr);
  EXPECT_EQ(kit.Native(), nullptr);
}

TEST(KitServicesStartUp, TheShippedConfigurationSwitchesRemindersAndTheLeaderboardOn) {
  ServicesScene scene(ShippedConfig());
  Pelikit::SManager& kit = scene.Kit();
  EXPECT_NE(kit.Native(), nullptr);
  EXPECT_NE(kit.Noti(), nullptr);
  // Fatal, because the next line uses the pointer.
  ASSERT_NE(kit.Center(), nullptr);
  EXPECT_TRUE(kit.Center()->IsInitialized());
}

}  // namespace
}  // namespace kittest
