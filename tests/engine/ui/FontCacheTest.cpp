#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTestScene.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

const std::string kFonts = std::string(TRITHUC_ASSETS_DIR) + "/resources/Fonts";

TEST(FontCache, KeepsTheMostRecentlyUsedFacesUpToItsCapacity) {
  FontCache cache(kFonts, 3);
  FontCache::Font::weak_type size11 = cache.Get(11, false);
  FontCache::Font::weak_type size10 = cache.Get(10, false);
  cache.Get(12, false);
  ASSERT_FALSE(size11.expired());
  cache.Get(11, false);  // used again: now 10 is the least recently used
  cache.Get(12, true);   // a weight of its own
  EXPECT_EQ(cache.Size(), 3u);
  EXPECT_TRUE(size10.expired()) << "the least recently used face is closed";
  EXPECT_FALSE(size11.expired());
  for (int size = 1; size <= 200; ++size) cache.Get(size, size % 2 == 0);
  EXPECT_EQ(cache.Size(), 3u);
}

TEST(FontCache, AMissingFontFileGivesNoFace) {
  FontCache cache(std::string(TRITHUC_ASSETS_DIR) + "/no-such-folder", 2);
  EXPECT_EQ(cache.Get(20, false), nullptr);
  EXPECT_EQ(cache.Get(20, true), nullptr);
}

using FontCacheDrawTest = testing_support::UiTestScene;

// More sizes in one text than the cache keeps: the faces of the text's first runs are
// evicted while the label is laid out, and still measure and draw it.
TEST_F(FontCacheDrawTest, ALabelWithMoreSizesThanTheCacheKeepsDraws) {
  std::string text;
  const int sizes = static_cast<int>(FontCache::kDefaultCapacity) + 8;
  for (int i = 0; i < sizes; ++i) text += "<size=" + std::to_string(20 + 2 * i) + ">a</size>";
  UiFactory::CreateLabel(canvas, "lblSizes", text, 40, {1000, 1800});
  Draw();
  EXPECT_EQ(ui.LastDrawStats().textRenders, sizes) << "one texture for each size";
}

}  // namespace
}  // namespace engine
