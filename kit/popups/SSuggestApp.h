#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/io/WebRequest.h"
#include "kit/core/models/SuggestItemModel.h"

namespace Pelikit {

struct SDataModel;

// The maker's other apps to promote: a cache of their pictures and videos under the
// data folder ("/data/image", "/data/video", "/data/gif", named by GameID), refreshed at
// most SUGGEST_LIMIT_DOWNLOAD_RES downloads per start together with the remote
// configuration files, and the choice of the app to promote. The kit manager adds it to
// its object when the configuration's suggestions are on.
//
// Downloads go over http and https only, with the body capped (settings "suggest":
// "maxMediaBytes", 20 MB, and "maxConfigBytes", 1 MB); a text file is kept only when it
// is JSON, and every file is written beside its place and renamed into it, so that a file
// being written never counts as present. A GameID names files, so only one made of
// letters, digits, '.', '_' and '-' (and not "." or "..") is downloaded or ever ready.
// Main thread only; the transfers run on the web client's worker.
class SSuggestApp : public engine::Component {
 public:
  // Cache folders under the persistent data folder.
  static constexpr std::string_view kConfigFolder = "/data/config";
  static constexpr std::string_view kImageFolder = "/data/image";
  static constexpr std::string_view kVideoFolder = "/data/video";
  static constexpr std::string_view kGifFolder = "/data/gif";

  // The four folders (the data folder followed by the names above).
  std::filesystem::path ConfigPath() const;
  std::filesystem::path ImagePath() const;
  std::filesystem::path VideoPath() const;
  std::filesystem::path GifPath() const;
  // The cached file of `item`: folder, "/", GameID and ".png", ".mp4" or ".gif".
  std::filesystem::path GetRemoteImagePath(const SuggestItemModel& item) const;
  std::filesystem::path GetRemoteVideoPath(const SuggestItemModel& item) const;
  std::filesystem::path GetRemoteGifPath(const SuggestItemModel& item) const;

  // Creates the cache folders, then keeps in the configuration's Packages, in order, the
  // entries that are not this app, not promoted yet and, in the English version, not
  // Vietnamese-only.
  void Init();
  // With a configuration whose IsDownload is 1: the remote configuration and the global
  // suggestion list, then the missing pictures and videos of the list's entries in
  // order, starting at most SUGGEST_LIMIT_DOWNLOAD_RES downloads.
  void GetRemoteResources();
  // The app to promote now: ForceID's entry when it is not promoted and ready, else the
  // first ready entry not promoted; none.
  std::optional<SuggestItemModel> GetReadySuggest() const;
  // The first entry of `list` whose trimmed GameID is the trimmed `id`; none for a blank id.
  static std::optional<SuggestItemModel> GetSuggestById(const std::vector<SuggestItemModel>& list,
                                                        std::string_view id);
  // Whether the entry's media can be shown: a shipped LocalPath, or its cached file by
  // Type ("image", "video", "gif", any case). Never for an unsafe GameID.
  bool IsReadyByRes(const SuggestItemModel& val) const;

  // One download each: `url` (trimmed) into `path`, when it answers with a success; a
  // text only when it is JSON. Nothing for a blank or non-web address; a failure leaves
  // the old file.
  void DownloadConfigText(const std::filesystem::path& path, std::string_view url);
  void DowloadImage(const std::filesystem::path& path, std::string_view url);
  void DowloadVideo(const std::filesystem::path& path, std::string_view url);
  // Creates `folderPath` when missing; false when it cannot be made.
  static bool CheckAndCreateFolder(const std::filesystem::path& folderPath);

  // A GameID that may name files.
  static bool IsSafeGameId(std::string_view id);
  // Downloads started and not yet answered.
  std::size_t PendingDownloads() const { return pending; }

 private:
  enum class Body { Json, Bytes };
  SDataModel* Data() const;
  std::filesystem::path DataFolder() const;
  std::filesystem::path Cached(std::string_view folder, const SuggestItemModel& item, std::string_view extension) const;
  bool IsDone(const SuggestItemModel& item) const;
  bool IsOwn(const SuggestItemModel& item) const;
  // Whether a download was started.
  bool Download(const std::filesystem::path& path, std::string_view url, Body body);
  void OnDownloaded(const std::filesystem::path& path, Body body, const engine::WebRequest& request);

  std::size_t pending = 0;
};

}  // namespace Pelikit
