/*
 * Checks the share overlay: what it displays for a request, copying its text, closing it and
 * replacing it with a newer one. The tests run it in a world with the UI system, read its widgets
 * by their paths and press its buttons through the pointer input. The clipboard is an object of
 * the test, so the copied text can be read back directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "platform/Clipboard.h"
#include "platform/PictureFile.h"
#include "platform/ShareSheet.h"
#include "PlatformTestSupport.h"

namespace platformtest {
namespace {

using platform::ShareSheet;

constexpr std::string_view kSheet = "SHARE_SHEET";

TEST(ShareSheet, ShowsTitleTextAndPictureAndCopiesTheTextToTheClipboard) {
  TempDir folder;
  UiWorld scene;
  platform::Clipboard clipboard;
  ShareSheet sheet(scene.World(), clipboard);
  // Four bytes for each pixel: 4 * 40 * 20 = 3200. The uneven sides let the width check below tell
  // 40 from 20.
  const std::vector<std::uint8_t> red(4 * 40 * 20, 0xFF);
  const std::filesystem::path picture = folder / "cache/sharetmp.png";
  ASSERT_TRUE(platform::PictureFile::WritePng(*engine::Sprite::FromPixels(40, 20, red)->Surface(), picture));

  sheet.Share({"Share", "Đỉnh Tri Thức", "Chơi cùng mình nhé! <b>50:50</b>", picture});
  scene.Step();

  EXPECT_EQ(scene.Text(kSheet, "pPanel/lblTitle"), "Đỉnh Tri Thức");
  // The tags stay in the label's text as they were given, and the copy below must match them too.
  EXPECT_EQ(scene.Text(kSheet, "pPanel/lblText"), "Chơi cùng mình nhé! <b>50:50</b>");
  EXPECT_EQ(scene.Text(kSheet, "pPanel/lblPicture"), picture.string());
  const engine::Image* shown = scene.Object(kSheet, "pPanel/imgPicture")->GetComponent<engine::Image>();
  ASSERT_NE(shown->GetSprite(), nullptr);
  EXPECT_EQ(shown->GetSprite()->Width(), 40);

  scene.Click(kSheet, "pPanel/btnCopy");
  EXPECT_EQ(clipboard.Text(), "Chơi cùng mình nhé! <b>50:50</b>");
  EXPECT_EQ(scene.Text(kSheet, "pPanel/btnCopy/Text"), "Đã sao chép");

  scene.Click(kSheet, "pPanel/btnClose");
  scene.Step();
  EXPECT_FALSE(scene.HasRoot(kSheet));
}

TEST(ShareSheet, WithoutAPictureShowsNoneAndASecondShareReplacesTheFirst) {
  UiWorld scene;
  platform::Clipboard clipboard;
  ShareSheet sheet(scene.World(), clipboard);

  sheet.Share({"", "Một", "https://store.example.com/store/apps/details?id=vn.game", {}});
  scene.Step();
  EXPECT_EQ(scene.Object(kSheet, "pPanel/lblPicture"), nullptr);
  sheet.Share({"Share", "Hai", "nội dung", {}});
  // The count below includes roots already queued for destruction, unlike `HasRoot`, so the
  // replaced sheet needs these frames to leave the scene.
  scene.Step(2);

  int sheets = 0;
  for (std::size_t i = 0; i < scene.World().RootCount(); ++i) sheets += scene.World().Root(i)->Name() == kSheet;
  EXPECT_EQ(sheets, 1);
  EXPECT_EQ(scene.Text(kSheet, "pPanel/lblTitle"), "Hai");
  // The subject is read from the kept request, as the title label shows the second text instead.
  EXPECT_EQ(sheet.Last()->subject, "Share");
}

}  // namespace
}  // namespace platformtest
