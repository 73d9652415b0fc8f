#pragma once

#include <string>

#include "kit/core/models/AdsModel.h"
#include "kit/core/models/AppModel.h"
#include "kit/core/models/DeveloperModel.h"
#include "kit/core/models/ForceUpdateModel.h"
#include "kit/core/models/GameCenterModel.h"
#include "kit/core/models/PushNotiModel.h"
#include "kit/core/models/SocialModel.h"
#include "kit/core/models/SuggestModel.h"

namespace Pelikit {

// The kit's configuration, the root of the file. Keys are the field names, case and all.
// A missing key leaves its field at the default (0, an empty text, an empty list, a
// nested model with its own defaults), so every nested model and list exists after
// loading; unknown keys are ignored. An absent text reads as empty.
struct SDataModel {
  int ID = 0;                    // not read
  int IsDownload = 0;            // 1: download the remote files while the suggested-app service runs
  std::string ConfigURL;         // address of the remote configuration
  ForceUpdateModel ForceUpdate;  // force-update popup
  Pelikit::AdsModel AdsModel;    // advertising
  SocialModel Social;            // share texts and fan page
  GameCenterModel GameCenter;    // leaderboard service
  PushNotiModel PushNoti;        // local notifications
  DeveloperModel Developer;      // store identifiers
  AppModel App;                  // identity, layout and language
  SuggestModel Suggest;          // suggested apps
};

}  // namespace Pelikit
