#pragma once

#include <string>

namespace Pelikit {

// One suggested app.
struct SuggestItemModel {
  std::string GameID;     // the suggested game's identifier; also its media file name
  std::string GameName;   // name shown in the popup
  std::string AppID;      // store identifier
  std::string Type;       // "image", "video" or "gif" (any case)
  int ApplyLang = 0;      // not 0: offered when the application runs in English
  std::string ResUrl;     // address of the media to download
  std::string LocalPath;  // resource path of shipped media; not blank: ready without a download
  int ResH = 0;           // height of the downloaded picture in pixels
  int ResW = 0;           // width of the downloaded picture in pixels
};

}  // namespace Pelikit
