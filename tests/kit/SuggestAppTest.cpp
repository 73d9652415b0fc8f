/*
 * Tests the suggested-app part of the kit from download to popup: which pictures are fetched and
 * kept, which entry is chosen, and what the popup shows, records and opens. A local server
 * supplies the media and counts the requests, while a temporary folder holds the cache, the stored
 * configuration and the preferences. A test may start the kit several times over the same folder,
 * which is how it checks what survives a restart. Downloads are delivered by frames, so a test
 * settles them before it looks at the files.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FramePhase.h"
#include "engine/io/Settings.h"
#include "engine/io/WebClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "kit/core/SDataManager.h"
#include "kit/popups/SSuggestApp.h"
#include "kit/popups/SVideoPlayer.h"
#include "kit/popups/SuggestPopup.h"
#include "platform/UrlOpener.h"
#include "KitTestSupport.h"

namespace kittest {
namespace {

namespace fs = std::filesystem;
using Pelikit::SSuggestApp;
using Pelikit::SuggestItemModel;

// Read as binary because pictures and videos come through here. A missing file gives an empty
// string.
std::string ShippedFile(const std::string& relative) {
  std::ifstream in(std::string(TRITHUC_ASSETS_DIR) + "/resources/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A loopback server of pictures and texts: each path answers its body, and counts its hits.
class MediaServer {
 public:
  // The port is bound before the thread starts, so Url is right at once. The constructor then
  // waits until the server is running, so no test can send a request or stop the server too early.
  MediaServer() {
    server.Get(R"(/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
      // The handler runs on the server's threads while the test calls Serve and Hits, so both maps
      // are touched only under the mutex.
      std::lock_guard lock(mutex);
      // Counted before the lookup, so a request for a path without a body is seen as well, even
      // though it gets a 404.
      ++hits[request.path];
      const auto found = bodies.find(request.path);
      if (found == bodies.end()) {
        response.status = 404;
        return;
      }
      response.set_content(found->second, "application/octet-stream");
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~MediaServer() {
    // Stopping makes the listening call return; without it the join would wait forever.
    server.stop();
    thread.join();
  }
  MediaServer(const MediaServer&) = delete;
  MediaServer& operator=(const MediaServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
  // Replaces the body of a path already served, so one address can give different answers to
  // successive starts.
  void Serve(const std::string& path, std::string body) {
    std::lock_guard lock(mutex);
    bodies[path] = std::move(body);
  }
  // Returns a copy taken under the lock, so the caller can compare it while requests still arrive.
  std::map<std::string, int> Hits() {
    std::lock_guard lock(mutex);
    return hits;
  }

 private:
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::map<std::string, std::string> bodies;
  std::map<std::string, int> hits;
};

// One start of the kit over `folder` with `config`: the web client, small download caps,
// the URL opener in trace-only mode and a canvas; the first frame run.
class SuggestStart {
 public:
  SuggestStart(const TempDir& folder, const nlohmann::json& config)
      : start(folder / "data", folder / "resources") {
    // Must be in place before the kit's Init below, which reads it.
    WriteFile(folder / "resources/Pelikit/Files/config_app_local-android.json", config.dump());
    engine::World& world = start.World();
    engine::UiSystem::Install(world, std::string(TRITHUC_ASSETS_DIR) + "/resources");
    // The sizes in the tests are chosen around these caps: 3000 bytes of picture pass and 5000 do
    // not, and 2000 bytes of configuration are too many.
    world.AddService(std::make_unique<engine::Settings>(
        nlohmann::json{{"suggest", {{"maxMediaBytes", 4096}, {"maxConfigBytes", 1024}}},
                       {"services", {{"storeHost", "store.example.com"}}}}));
    engine::WebClient& web = world.AddService(std::make_unique<engine::WebClient>(folder / "package"));
    // Answers reach the kit during the input phase of a frame. A finished request therefore
    // changes nothing until the next Step.
    world.AddFrameHook(engine::FramePhase::Input, [&web] { web.Pump(); });
    world.AddService(std::make_unique<platform::UrlOpener>(platform::LaunchMode::TraceOnly,
                                                           platform::StorePages("store.example.com")));
    engine::UiFactory::CreateCanvas(world);
    Pelikit::SManager::Instance()->Init(false);
    start.Step();
  }

  engine::World& World() { return start.World(); }
  Pelikit::SManager& Kit() { return *Pelikit::SManager::Instance(); }
  SSuggestApp& Suggest() { return *Kit().Suggest(); }
  void Step(int frames = 1) { start.Step(frames); }
  // Frames until every download has been answered.
  void Settle() {
    // Waiting alone is not enough, since a frame has to deliver each answer. The loop gives up
    // after 400 waits of 25 ms, about ten seconds, so a request that hangs makes the test fail
    // instead of block.
    engine::WebClient& web = *World().GetService<engine::WebClient>();
    for (int i = 0; i < 400 && web.PendingCount() > 0; ++i) {
      web.WaitForCompletion(std::chrono::milliseconds(25));
      Step();
    }
  }
  // Reads the kit's own list, so entries dropped during the start are already gone.
  std::vector<std::string> Packages() {
    std::vector<std::string> ids;
    for (const SuggestItemModel& item : Kit().Data()->Suggest.Packages) ids.push_back(item.GameID);
    return ids;
  }

 private:
  KitWorld start;
};

// An empty url leaves an entry nothing to download, and an empty localPath leaves it no shipped
// resource. An applyLang of 0 marks an entry for the Vietnamese version only.
nlohmann::json Item(const std::string& id, const std::string& type, const std::string& url,
                    const std::string& localPath = {}, int applyLang = 1) {
  return {{"GameID", id},   {"GameName", "Game " + id}, {"AppID", "vn.example." + id}, {"Type", type},
          {"ApplyLang", applyLang}, {"ResUrl", url}, {"LocalPath", localPath}, {"ResH", 16}, {"ResW", 16}};
}

// ShowFrequency 0 keeps the popup from opening by itself at the start, so the tests decide when to
// show it. Pass isDownload 0 where the cache must stay as the test laid it out.
nlohmann::json Config(nlohmann::json packages, int isDownload = 1, std::string forceId = {}, int applyLang = 0) {
  return {{"IsDownload", isDownload},
          {"Developer", {{"AccID", "trithuc"}}},
          {"App", {{"GameID", "dinh_tri_thuc"}, {"IsVertical", 1}, {"ApplyLang", applyLang}}},
          {"Suggest",
           {{"IsOn", 1}, {"ForceID", forceId}, {"ShowFrequency", 0}, {"OpenAppCount", 0}, {"Packages", packages}}}};
}

// The folder belongs to the test and not to a start, so cached files and marks carry over from one
// SuggestStart to the next.
class SuggestApp : public ::testing::Test {
 protected:
  // The first "data" is the folder handed to the kit's world, and the second is the kit's own
  // folder inside it.
  fs::path Image(const std::string& id) { return folder / ("data/data/image/" + id + ".png"); }
  fs::path Video(const std::string& id) { return folder / ("data/data/video/" + id + ".mp4"); }
  static bool Exists(const fs::path& file) { return fs::exists(file); }

  TempDir folder;
  MediaServer server;
  const std::string png = ShippedFile("Textures/Suggest/toan_nhanh.png");
};

// Two downloads are allowed per start. The unsafe id and the file address stand before "a" in the
// list but do not use up that allowance, as "a" and "b" both arrive on the first start and "c" on
// the second.
TEST_F(SuggestApp, AStartDownloadsTwoMissingPicturesAndTheNextStartTheThird) {
  // Cut to 3000 bytes to fit under the 4096-byte cap. The files are checked for presence here, not
  // shown, so an incomplete picture will do.
  server.Serve("/a.png", png.substr(0, 3000));
  server.Serve("/b.png", png.substr(0, 3000));
  server.Serve("/c.png", png.substr(0, 3000));
  const nlohmann::json config = Config({Item("../x", "image", server.Url("/evil.png")),
                                        Item("dinh_tri_thuc", "image", server.Url("/own.png")),
                                        Item("filed", "image", "file:///etc/hostname"),
                                        Item("a", "image", server.Url("/a.png")), Item("b", "image", server.Url("/b.png")),
                                        Item("c", "image", server.Url("/c.png"))});
  {
    SuggestStart start(folder, config);
    EXPECT_EQ(start.Packages(), (std::vector<std::string>{"../x", "filed", "a", "b", "c"}))
        << "this app itself is dropped at start-up";
    start.Settle();
    EXPECT_TRUE(Exists(Image("a")));
    EXPECT_TRUE(Exists(Image("b")));
    EXPECT_FALSE(Exists(Image("c")));
    EXPECT_FALSE(start.Suggest().IsReadyByRes(start.Kit().Data()->Suggest.Packages[0])) << "\"../x\" is never ready";
  }
  // Comparing the whole map also proves what was not asked for: a request for the unsafe or the
  // own entry would be counted even though the server has no body for it.
  EXPECT_EQ(server.Hits(), (std::map<std::string, int>{{"/a.png", 1}, {"/b.png", 1}}))
      << "no unsafe id, no own entry, no file address";
  {
    SuggestStart start(folder, config);
    start.Settle();
  }
  EXPECT_TRUE(Exists(Image("c")));
  EXPECT_EQ(server.Hits()["/a.png"], 1) << "a present file is not fetched again";
  // No temporary file may remain beside the finished picture.
  EXPECT_FALSE(Exists(folder / "data/data/image/c.png.tmp"));
}

TEST_F(SuggestApp, ABlankOrNonJsonConfigurationAnswerKeepsTheStoredFile) {
  nlohmann::json config = Config(nlohmann::json::array());
  config["ConfigURL"] = server.Url("/config.json");
  // This stored file also carries IsDownload and the address, so that a start which reads it in
  // place of the local configuration still asks the server.
  const fs::path stored = folder / "data/data/config/config_app_remote-android.json";
  WriteFile(stored, R"({"App": {"IsVertical": 1}, "Suggest": {"IsOn": 1}, "IsDownload": 1, "ConfigURL": ")" +
                        server.Url("/config.json") + "\"}");
  // The refused answers are blank text, a page, valid JSON that is no object, and a body that is
  // over the 1024-byte cap as well as malformed. The accepted one stands last because it
  // overwrites the file the others are compared with.
  struct Case {
    std::string body;
    bool replaces;
  } cases[] = {{" \n\t ", false}, {"<html>oops</html>", false}, {"null", false}, {std::string(2000, '['), false},
               {R"({"App": {"IsVertical": 1}, "ID": 7})", true}};
  for (const Case& c : cases) {
    std::string previous;
    {
      // The inner scope closes the stream before the start below may replace the file.
      std::ifstream in(stored);
      previous.assign(std::istreambuf_iterator<char>(in), {});
    }
    server.Serve("/config.json", c.body);
    {
      // The start ends before the file is read again, so nothing is still writing to it.
      SuggestStart start(folder, config);
      start.Settle();
    }
    std::ifstream in(stored);
    const std::string now{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(now == c.body, c.replaces) << c.body.substr(0, 20);
    if (!c.replaces) {
      EXPECT_EQ(now, previous) << c.body.substr(0, 20);
    }
  }
}

TEST_F(SuggestApp, APictureOverTheSizeCapIsDropped) {
  server.Serve("/big.png", std::string(5000, 'x'));
  // A list of one is built with array(), because plain braces around a single JSON value may copy
  // it instead of wrapping it.
  SuggestStart start(folder, Config(nlohmann::json::array({Item("big", "image", server.Url("/big.png"))})));
  start.Settle();
  // The hit shows that the download was really tried, so the missing file is due to its 5000 bytes
  // and not to a request that was skipped.
  EXPECT_EQ(server.Hits()["/big.png"], 1);
  EXPECT_FALSE(Exists(Image("big")));
}

// In list order "missing" has no media, "moving" and "cached" have files in the cache, and
// "shipped" has a resource. A ForceID wins only if its entry is ready and unmarked; with "shipped"
// marked, the choice falls back to "moving", the first ready entry.
TEST_F(SuggestApp, TheChoiceTakesForceIdWhenReadyAndUnmarkedElseTheFirstReady) {
  WriteFile(Image("cached"), png);
  WriteFile(folder / "data/data/gif/moving.gif", "GIF89a");
  const nlohmann::json packages = {Item("missing", "image", ""), Item("moving", "gif", ""),
                                   Item("cached", "image", ""), Item("shipped", "image", "", "Textures/Suggest/chess")};
  // The last row exhausts the list: "nobody" matches no entry, "missing" is not ready and two
  // others are marked, which leaves "shipped".
  struct Case {
    std::string forceId;
    std::vector<std::string> marked;
    std::string chosen;
  } cases[] = {
      {"", {}, "moving"},
      {"shipped", {}, "shipped"},
      {" shipped ", {}, "shipped"},
      {"shipped", {"shipped"}, "moving"},
      {"missing", {}, "moving"},
      {"", {"moving"}, "cached"},
      {"nobody", {"moving", "cached"}, "shipped"},
  };
  for (const Case& c : cases) {
    SuggestStart start(folder, Config(packages, 0, c.forceId));
    // Marked after the start, so these entries are still in the kit's list and it is the choice
    // itself that has to pass over them.
    for (const std::string& id : c.marked) Pelikit::SDataManager::Instance()->DoneSuggestApp(id);
    const std::optional<SuggestItemModel> chosen = start.Suggest().GetReadySuggest();
    ASSERT_TRUE(chosen) << c.forceId;
    EXPECT_EQ(chosen->GameID, c.chosen) << "ForceID '" << c.forceId << "'";
    // The marks are kept in the shared folder, so without this the next row would inherit them.
    start.World().GetService<engine::PreferenceStore>()->DeleteAll();
  }
}

TEST_F(SuggestApp, TheEnglishVersionDropsVietnameseOnlyEntriesAndMarkedOnes) {
  {
    // This start has no entries and exists to store the mark. The second start reads it back from
    // the same folder and drops the entry from its list.
    SuggestStart first(folder, Config(nlohmann::json::array()));
    Pelikit::SDataManager::Instance()->DoneSuggestApp("done");
  }
  const nlohmann::json packages = {Item("vn", "image", "", "x", 0), Item("en", "image", "", "x", 1),
                                   Item("done", "image", "", "x", 1)};
  SuggestStart english(folder, Config(packages, 0, "", 1));
  EXPECT_EQ(english.Packages(), std::vector<std::string>{"en"});
}

// Shows the popup twice. Closing leaves the app on offer, so the second showing brings the same
// one, and choosing it then uses up the single entry.
TEST_F(SuggestApp, ThePopupShowsTheCachedPictureAndChoosingMarksTheAppAndOpensItsPage) {
  WriteFile(Image("cached"), png);
  SuggestStart start(folder, Config(nlohmann::json::array({Item("cached", "image", "", "", 1)}), 0));
  TraceCapture trace;
  start.Kit().ShowSuggestPopup();
  ASSERT_TRUE(start.Kit().pSuggest);
  engine::GameObject& popup = *start.Kit().pSuggest;
  EXPECT_EQ(popup.Name(), "SDK_SUGGEST_POPUP");
  engine::GameObject& picture = *popup.FindChild("pContainer/imgGame");
  EXPECT_TRUE(picture.ActiveSelf());
  ASSERT_TRUE(picture.GetComponent<engine::Image>()->GetSprite());
  // The width of the picture put in the cache, which shows that the file was loaded.
  EXPECT_EQ(picture.GetComponent<engine::Image>()->GetSprite()->Width(), 512);
  EXPECT_EQ(popup.FindChild("pContainer/pTitle/lblTitle")->GetComponent<engine::Label>()->Text(), "GAME HOT");
  EXPECT_EQ(popup.FindChild("pContainer/btnPlayNow/lblPlay")->GetComponent<engine::Label>()->Text(), "CHƠI NGAY");

  popup.FindChild("pContainer/btnClose")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(Pelikit::SDataManager::Instance()->IsDoneSuggestApp("cached")) << "closing does not mark";
  // The popup object is reused, so the reference to the picture taken above still holds after this
  // call.
  start.Kit().ShowSuggestPopup();
  picture.GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(Pelikit::SDataManager::Instance()->IsDoneSuggestApp("cached"));
  EXPECT_FALSE(picture.ActiveSelf());

  std::vector<std::string> records;
  for (const auto& event : trace.Events("bus")) records.push_back(event["payload"].get<std::string>());
  EXPECT_EQ(records, (std::vector<std::string>{"s_suggest_show_cached", "s_suggest_cancel_cached",
                                               "s_suggest_show_cached", "s_suggest_choose_cached"}));
  // Exactly one address for the two showings: closing opens nothing.
  const std::vector<nlohmann::json> opened = {
      {{"url", "https://store.example.com/store/apps/details?id=vn.example.cached"}, {"action", "open"}}};
  EXPECT_EQ(trace.Events("open"), opened);
  EXPECT_FALSE(start.Suggest().GetReadySuggest()) << "a chosen app is never offered again";
}

TEST_F(SuggestApp, MediaThatCannotBeShownMarksTheAppAndHidesAndAPictureFallsBackToTheDefault) {
  // The file exists, so the entry counts as ready, but its zero bytes cannot be shown as a
  // picture.
  WriteFile(Image("empty"), "");
  SuggestStart start(folder, Config({Item("empty", "image", "", "", 0), Item("novideo", "video", "", "Videos/none", 0),
                                     Item("fallback", "image", "", "Textures/Suggest/none", 0)}, 0));
  Pelikit::SManager& kit = start.Kit();
  // The ids follow the list order. Each failed showing marks its entry, and that is what moves the
  // next showing on to the following one.
  for (const char* id : {"empty", "novideo"}) {
    kit.ShowSuggestPopup();
    ASSERT_TRUE(kit.pSuggest);
    EXPECT_TRUE(kit.pSuggest->GetComponent<Pelikit::SuggestPopup>()->IsHide()) << id;
    EXPECT_TRUE(Pelikit::SDataManager::Instance()->IsDoneSuggestApp(id)) << id;
  }
  kit.ShowSuggestPopup();
  auto* popup = kit.pSuggest->GetComponent<Pelikit::SuggestPopup>();
  // A missing shipped picture is treated more mildly than the two failures before: the popup stays
  // open with the default picture, and the name label is left empty.
  ASSERT_EQ(popup->App()->GameID, "fallback");
  EXPECT_FALSE(popup->IsHide());
  engine::Image& picture = *kit.pSuggest->FindChild("pContainer/imgGame")->GetComponent<engine::Image>();
  EXPECT_EQ(picture.GetSprite(), engine::UiSystem::LoadSprite(start.World(), "Textures/Suggest/game_default_trithuc"));
  EXPECT_EQ(kit.pSuggest->FindChild("pContainer/btnGame/lblNameGame")->GetComponent<engine::Label>()->Text(), "");
}

TEST_F(SuggestApp, AVideoEntryPlaysItsFramesIntoThePopup) {
  // The clip goes under the start's own resource folder, where the entry's local path is looked
  // up, without its extension.
  WriteFile(folder / "resources/Videos/Suggest/clip.mp4", ShippedFile("Videos/Suggest/xep_hinh_vui.mp4"));
  SuggestStart start(folder, Config(nlohmann::json::array({Item("clip", "video", "", "Videos/Suggest/clip", 1)}), 0, "", 1));
  start.Kit().ShowSuggestPopup();
  ASSERT_TRUE(start.Kit().pSuggest);
  EXPECT_EQ(start.Kit().pSuggest->FindChild("pContainer/pTitle/lblTitle")->GetComponent<engine::Label>()->Text(),
            "BEST NEW GAME") << "the English version";
  EXPECT_EQ(start.Kit().pSuggest->FindChild("pContainer/btnPlayNow/lblPlay")->GetComponent<engine::Label>()->Text(),
            "DOWNLOAD");
  engine::GameObject& screen = *start.Kit().pSuggest->FindChild("pContainer/videoGame");
  auto* player = screen.GetComponent<Pelikit::SVideoPlayer>();
  ASSERT_TRUE(player->IsPlaying());
  // Ends at ten frames or after 600 turns, so a video that does not advance fails the next check
  // instead of hanging the test. The short sleep gives the player real time between steps.
  for (int i = 0; i < 600 && player->FramesShown() < 10; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    start.Step();
  }
  EXPECT_GE(player->FramesShown(), 10u);
  const auto sprite = screen.GetComponent<engine::Image>()->GetSprite();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Width(), 480);
  // Ten shown frames need at least nine replacements of the first one's pixels.
  EXPECT_GE(sprite->Version(), 9u) << "one sprite, its pixels replaced frame after frame";

  // Closing must stop the player too, not just hide the popup.
  start.Kit().pSuggest->GetComponent<Pelikit::SuggestPopup>()->OnButtonClose();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(screen.ActiveSelf());
}

// The starts are counted in the shared folder. With OpenAppCount 3 the first two stay quiet and
// the third shows the popup, since ShowFrequency 100 lets it through.
TEST_F(SuggestApp, ThePopupComesOnlyFromTheConfiguredStartOnAndNeverAtFrequencyZero) {
  nlohmann::json config = Config(nlohmann::json::array({Item("shipped", "image", "", "Textures/Suggest/toan_nhanh", 0)}), 0);
  config["Suggest"]["OpenAppCount"] = 3;
  config["Suggest"]["ShowFrequency"] = 100;
  std::vector<bool> shown;
  for (int run = 0; run < 3; ++run) {
    SuggestStart start(folder, config);
    // The handle is empty when no popup was made, so it is tested before the component is asked.
    shown.push_back(start.Kit().pSuggest && !start.Kit().pSuggest->GetComponent<Pelikit::SuggestPopup>()->IsHide());
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
  config["Suggest"]["ShowFrequency"] = 0;
  // This is the fourth start over the folder, so the count is already reached and the frequency of
  // 0 alone holds the popup back.
  SuggestStart never(folder, config);
  EXPECT_FALSE(never.Kit().pSuggest);
}

}  // namespace
}  // namespace kittest
