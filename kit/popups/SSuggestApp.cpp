/*
 * Keeps a disk cache of media for promoted apps and picks the app to show. Init makes the folders
 * and prunes the configuration's Packages in place; GetRemoteResources then downloads what is
 * missing, and GetReadySuggest chooses among entries whose media is already there. Downloads end
 * in OnDownloaded, which checks the body before it replaces a file. The file system is the only
 * record of what is cached, so readiness is tested afresh on each query.
 */
#include "kit/popups/SSuggestApp.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Folders.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Settings.h"
#include "engine/io/WebClient.h"
#include "kit/core/SConstant.h"
#include "kit/core/SDataManager.h"
#include "kit/core/SUtil.h"
#include "kit/core/models/SDataModel.h"

namespace Pelikit {
namespace {

// Fallbacks for when the settings service or its entry is absent; doubles, because
// Settings::Number deals in them.
constexpr double kMaxMediaBytes = 20.0 * 1024 * 1024;
constexpr double kMaxConfigBytes = 1024.0 * 1024;

// Also trims, so " Image " in a configuration compares equal to "image".
std::string Lower(std::string_view text) {
  std::string lower(SUtil::Trim(text));
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // plain char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool Exists(const std::filesystem::path& file) {
  // The error_code overload reports a failed lookup as false instead of throwing.
  std::error_code error;
  return !file.empty() && std::filesystem::is_regular_file(file, error);
}

bool IsWebAddress(std::string_view url) {
  const std::string lower = Lower(url);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

// A body of just null parses, but is refused because it carries no configuration to keep.
bool IsJson(const std::string& text) {
  if (SUtil::IsBlank(text)) return false;
  const engine::JsonParseResult parsed = engine::JsonReader::Parse(text);
  return parsed.Ok() && !parsed.value->is_null();
}

}  // namespace

// With no slash or backslash allowed, an id stays a single name inside its folder: "com.game-1"
// passes, "a/b" and "../x" do not. Spaces fail too, as the id is not trimmed here.
bool SSuggestApp::IsSafeGameId(std::string_view id) {
  if (id.empty() || id == "." || id == "..") return false;
  return std::all_of(id.begin(), id.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '_' || c == '-';
  });
}

SDataModel* SSuggestApp::Data() const {
  SDataManager* manager = SDataManager::Instance();
  return manager ? manager->Data() : nullptr;
}

// An empty path means there is no folder service; Init and Cached test for it before using the
// folders.
std::filesystem::path SSuggestApp::DataFolder() const {
  const auto* folders = GetWorld().GetService<engine::Folders>();
  return folders ? folders->Data() : std::filesystem::path();
}

// Joined as strings because the folder names start with "/": the path operator / would treat them
// as rooted and discard the data folder.
std::filesystem::path SSuggestApp::ConfigPath() const { return DataFolder().string() + std::string(kConfigFolder); }
std::filesystem::path SSuggestApp::ImagePath() const { return DataFolder().string() + std::string(kImageFolder); }
std::filesystem::path SSuggestApp::VideoPath() const { return DataFolder().string() + std::string(kVideoFolder); }
std::filesystem::path SSuggestApp::GifPath() const { return DataFolder().string() + std::string(kGifFolder); }

std::filesystem::path SSuggestApp::Cached(std::string_view folder, const SuggestItemModel& item,
                                          std::string_view extension) const {
  // An id that could climb out of the folder names no file at all.
  if (!IsSafeGameId(item.GameID) || DataFolder().empty()) return {};
  return DataFolder().string() + std::string(folder) + "/" + item.GameID + std::string(extension);
}

std::filesystem::path SSuggestApp::GetRemoteImagePath(const SuggestItemModel& item) const {
  return Cached(kImageFolder, item, ".png");
}
std::filesystem::path SSuggestApp::GetRemoteVideoPath(const SuggestItemModel& item) const {
  return Cached(kVideoFolder, item, ".mp4");
}
std::filesystem::path SSuggestApp::GetRemoteGifPath(const SuggestItemModel& item) const {
  return Cached(kGifFolder, item, ".gif");
}

bool SSuggestApp::CheckAndCreateFolder(const std::filesystem::path& folderPath) {
  std::error_code error;
  if (std::filesystem::is_directory(folderPath, error)) return true;
  // create_directories returns false when the folder already exists, hence the test above.
  return std::filesystem::create_directories(folderPath, error);
}

bool SSuggestApp::IsDone(const SuggestItemModel& item) const {
  const SDataManager* manager = SDataManager::Instance();
  return manager && manager->IsDoneSuggestApp(item.GameID);
}

// False without data, so an entry is not taken for this app by mistake.
bool SSuggestApp::IsOwn(const SuggestItemModel& item) const {
  const SDataModel* data = Data();
  return data && item.GameID == data->App.GameID;
}

void SSuggestApp::Init() {
  if (!DataFolder().empty()) {
    for (const auto& folder : {ConfigPath(), ImagePath(), VideoPath(), GifPath()}) CheckAndCreateFolder(folder);
  }
  SDataModel* data = Data();
  if (!data) return;
  const bool english = data->App.ApplyLang == 1;
  // This edits the shared data model, so later lookups, ForceID's included, no longer find the
  // dropped entries. With the app's ApplyLang at 1, an entry with 0 goes and one with 1 stays,
  // unless it is this app or already done.
  std::erase_if(data->Suggest.Packages, [&](const SuggestItemModel& item) {
    return IsOwn(item) || IsDone(item) || (english && item.ApplyLang == 0);
  });
}

void SSuggestApp::GetRemoteResources() {
  const SDataModel* data = Data();
  if (!data || data->IsDownload != 1) return;
  if (const SDataManager* manager = SDataManager::Instance()) {
    // The two texts are requested on every call, even when a file exists, so that they stay
    // current; they do not count towards the limit below.
    if (!data->ConfigURL.empty()) DownloadConfigText(manager->GetRemoteConfigPath(), data->ConfigURL);
    if (!data->Suggest.GlobalURL.empty()) DownloadConfigText(manager->GetGobalSuggestPath(), data->Suggest.GlobalURL);
  }
  int started = 0;
  for (const SuggestItemModel& item : data->Suggest.Packages) {
    // Tested again although Init prunes the same entries, since an app can become done after Init.
    if (IsOwn(item) || IsDone(item)) continue;
    const std::string type = Lower(item.Type);
    if (type == "image" && !Exists(GetRemoteImagePath(item))) {
      // Only a download that really started counts: an entry with a blank or non-web address uses
      // up no slot. With a limit of 2 and four missing pictures, the first two start and the
      // others wait for a later call.
      if (Download(GetRemoteImagePath(item), item.ResUrl, Body::Bytes)) ++started;
    } else if (type == "video" && !Exists(GetRemoteVideoPath(item))) {
      if (Download(GetRemoteVideoPath(item), item.ResUrl, Body::Bytes)) ++started;
    }
    if (started >= SConstant::SUGGEST_LIMIT_DOWNLOAD_RES) break;
  }
}

std::optional<SuggestItemModel> SSuggestApp::GetReadySuggest() const {
  const SDataModel* data = Data();
  if (!data) return std::nullopt;
  const SuggestModel& suggest = data->Suggest;
  const SDataManager* manager = SDataManager::Instance();
  // A forced app that is done, unlisted or not yet cached does not block promotion; the choice
  // falls through to the list order below.
  if (!SUtil::IsBlank(suggest.ForceID) && !(manager && manager->IsDoneSuggestApp(suggest.ForceID))) {
    std::optional<SuggestItemModel> forced = GetSuggestById(suggest.Packages, suggest.ForceID);
    if (forced && IsReadyByRes(*forced)) return forced;
  }
  for (const SuggestItemModel& item : suggest.Packages) {
    if (!item.GameID.empty() && !IsDone(item) && IsReadyByRes(item)) return item;
  }
  return std::nullopt;
}

std::optional<SuggestItemModel> SSuggestApp::GetSuggestById(const std::vector<SuggestItemModel>& list,
                                                            std::string_view id) {
  const std::string_view wanted = SUtil::Trim(id);
  if (wanted.empty()) return std::nullopt;
  for (const SuggestItemModel& item : list) {
    if (SUtil::Trim(item.GameID) == wanted) return item;
  }
  return std::nullopt;
}

bool SSuggestApp::IsReadyByRes(const SuggestItemModel& val) const {
  // Tested before LocalPath, so even an entry with shipped media needs a usable id.
  if (!IsSafeGameId(val.GameID)) return false;
  // A shipped path is taken at its word; the file is not looked up.
  if (!SUtil::IsBlank(val.LocalPath)) return true;
  const std::string type = Lower(val.Type);
  if (type == "image") return Exists(GetRemoteImagePath(val));
  if (type == "video") return Exists(GetRemoteVideoPath(val));
  if (type == "gif") return Exists(GetRemoteGifPath(val));
  return false;
}

void SSuggestApp::DownloadConfigText(const std::filesystem::path& path, std::string_view url) {
  Download(path, url, Body::Json);
}

void SSuggestApp::DowloadImage(const std::filesystem::path& path, std::string_view url) {
  Download(path, url, Body::Bytes);
}

void SSuggestApp::DowloadVideo(const std::filesystem::path& path, std::string_view url) {
  Download(path, url, Body::Bytes);
}

bool SSuggestApp::Download(const std::filesystem::path& path, std::string_view url, Body body) {
  const std::string_view address = SUtil::Trim(url);
  if (path.empty() || address.empty() || !IsWebAddress(address)) return false;
  auto* web = GetWorld().GetService<engine::WebClient>();
  if (!web) return false;
  const auto* settings = GetWorld().GetService<engine::Settings>();
  const double cap = body == Body::Json
                         ? (settings ? settings->Number("suggest", "maxConfigBytes", kMaxConfigBytes) : kMaxConfigBytes)
                         : (settings ? settings->Number("suggest", "maxMediaBytes", kMaxMediaBytes) : kMaxMediaBytes);
  // Counted before the request is made, so the unsigned counter is at least 1 when the callback
  // lowers it.
  ++pending;
  // The callback copies `path` and `body`, because the reference parameter may be gone by the time
  // the answer arrives. The cap is raised to 0 if negative, as converting a negative double to
  // size_t is undefined.
  web->Get(address,
           {this, [this, path, body](const engine::WebRequest& request) { OnDownloaded(path, body, request); }},
           engine::WebClient::kDefaultTimeout, static_cast<std::size_t>(std::max(cap, 0.0)));
  return true;
}

void SSuggestApp::OnDownloaded(const std::filesystem::path& path, Body body, const engine::WebRequest& request) {
  // Lowered before the checks, so that failed and refused answers also count as answered.
  --pending;
  if (!request.Succeeded()) return;
  const std::string& content = request.Text();
  // Text must be JSON, while media only has to be non-empty; a refused body leaves the file from
  // an earlier download in place.
  if (body == Body::Json ? !IsJson(content) : content.empty()) return;
  if (!CheckAndCreateFolder(path.parent_path())) return;
  // Written beside its place and renamed into it: a half-written file is never present.
  engine::AtomicFile::Write(path, content);
}

}  // namespace Pelikit
