#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "kit/core/models/SDataModel.h"
#include "kit/services/SResultEvent.h"

struct SDL_Surface;

namespace engine {
class Sprite;
}

namespace Pelikit {

// The kit's gateway to the device's own services, in their desktop forms: the share
// sheet (text, link, picture or a fresh screenshot), the store's pages, the rate flow
// with its return check, a new e-mail, other installed apps, screen capture and the
// connectivity probe. The kit manager adds it to its object and gives it the
// configuration. A service the desktop lacks (none installed in the World) makes the
// operation do nothing. Main thread only.
class SNativeMobile : public engine::Component {
 public:
  enum class EmailResult { Cancel = 0, Save = 1, Sent = 2, Fail = 3 };
  enum class RateResult { No = 0, Oke = 1 };
  enum class MessageResult { Oke = 0 };

  // Seconds the player must stay away for a rating visit to count.
  static constexpr double RATE_TIME_TO_GAIN = 4.0;
  // File names in the cache folder of a captured screenshot and of a shared picture.
  static constexpr std::string_view NAME_SCREEN_SHOT_PNG = "screenshot.png";
  static constexpr std::string_view NAME_SHARE_TMP_PNG = "sharetmp.png";

  // The kit configuration; set by the kit manager. None: English, portrait, no texts.
  SDataModel* data = nullptr;
  // Not used.
  std::string pathFileSS;
  // When the player was last sent to the store to rate, in the engine's real seconds
  // (the game keeps running while the store page is open); the earliest moment at first.
  double LeavingTime = std::numeric_limits<double>::lowest();
  // A rating visit waits for its return check.
  bool IsRating = false;

  // Results of native screens; never reported on the desktop.
  SResultEvent<EmailResult> OnCompleteEmail;
  SResultEvent<RateResult> OnCompleteRate;
  SResultEvent<MessageResult> OnCompleteMessage;

  // Sets `data`.
  void Init(SDataModel* model) { data = model; }

  // True without configuration or when App.ApplyLang is 1.
  bool IsEN() const;
  // True without configuration or when App.IsVertical is 1.
  bool IsVertical() const;
  // Always false.
  bool IsTablet() const { return false; }

  // Sharing, through the share sheet, with the subject "Share" unless said otherwise:
  // the configuration's title and text in the kit's language.
  void ShareWithContent();
  // The title, and the app's store page on the web as the text.
  void ShareWithUrl();
  // The picture written to the cache's sharetmp.png, with title and text; nothing
  // without a picture or its pixels.
  void ShareWithSprite(const engine::Sprite* spr);
  void ShareWithTexture(SDL_Surface* tex);
  // A screenshot (see OnTakeScreenshot), then that file with title and text.
  void ShareWithScreenshot();
  // `title` and `body`, and the file only when `fileName` is not blank; no subject.
  void ShareAndroid(std::string_view fileName, std::string_view title, std::string_view body);

  // The app's store page on the web for `id`.
  std::string GetAppUrl(std::string_view id) const;
  // "market://details?id=" + `id`.
  std::string GetRateAppUrl(std::string_view id) const;
  // The maker's developer page on the web.
  std::string GetDeveloperUrl() const;
  // The rate flow: notes the moment, marks a visit pending and opens the app's store
  // address; the return check (see OnApplicationPause) counts it.
  void GotoRateAppByUrl();
  // The rate flow.
  void GotoUrlFeedback() { GotoRateAppByUrl(); }
  // Opens the maker's developer page.
  void GoToMyStore();
  // Opens the configuration's fan page.
  void GotoFanpage();
  // No in-app rating flow on the desktop: false, and its start does nothing.
  bool IsNativeRate() const { return false; }
  void GotoRateAppByNative() {}
  // Always true.
  bool IsDoneMoreApp() const { return true; }

  // A new e-mail in the user's e-mail program; a failure is logged ("\n" + message).
  void SendEmailAndroid(std::string_view title, std::string_view body, std::string_view email);
  // Whether an app with that id can be launched; false on any failure.
  bool CheckAppInstallation(std::string_view bundleId) const;
  bool CheckAppInstallationByADR(std::string_view bundleId) const;
  // Launches the app when it is installed; a failure starts nothing.
  void OpenAnotherApp(std::string_view bundleId);
  void OpenAnotherAppByADR(std::string_view bundleId);

  // Stops every routine of this component (a running probe never answers), then runs
  // TakeScreenshot as one of its routines.
  void OnTakeScreenshot(std::function<void(const std::string&)> onComplete);
  // Once this frame has been drawn, writes it to the cache's screenshot.png and calls
  // `onComplete` with the file's full path; nothing when it cannot be captured.
  engine::Routine TakeScreenshot(std::function<void(const std::string&)> onComplete);
  // Runs CheckInternetConnection as a routine of this component.
  void OnCheckInternetConnection(std::function<void(bool)> action, int timeout);
  // The connectivity probe: `action` gets whether the probe address answered without an
  // error within 3 s. `timeout` is not used.
  engine::Routine CheckInternetConnection(std::function<void(bool)> action, int timeout);

  // Native alerts, donation and contact screens: nothing on the desktop.
  void ShowMessage(std::string_view title, std::string_view content, std::string_view btnOke);
  // ShowMessage("Ops!", content, "Oke").
  void ShowMessagePopup(std::string_view content) { ShowMessage("Ops!", content, "Oke"); }
  void ShowPopupDonate() {}
  void ContactUs() {}

 protected:
  // The return check, on each return to the foreground: once the kit manager has
  // started, a return at least RATE_TIME_TO_GAIN s after LeavingTime probes the network;
  // a connection with a visit pending marks the app rated. The visit ends with the
  // probe's answer; an earlier return leaves it pending.
  void OnApplicationPause(bool paused) override;

 private:
  template <class Service>
  Service* Find() const;
  std::string ShareTitle() const;
  std::string ShareContent() const;
  void Share(std::string subject, std::string title, std::string text, std::string picture);
  void Open(std::string_view address);
};

}  // namespace Pelikit
