/*
 * Turns the kit's share, store, mail, app-launch, screenshot and connectivity requests into calls
 * on services that Find looks up in the World at the moment of use. The share methods differ in
 * how they gather text and picture, then meet in Share; the methods that open an address meet in
 * Open. Screenshots and the network probe run as routines of this component and answer through
 * callbacks. LeavingTime and IsRating carry a rating visit from GotoRateAppByUrl to
 * OnApplicationPause, which decides whether it counts.
 */
#include "kit/services/SNativeMobile.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Folders.h"
#include "engine/io/Settings.h"
#include "engine/io/WebClient.h"
#include "engine/ui/Sprite.h"
#include "kit/core/SDataManager.h"
#include "kit/manager/SManager.h"
#include "kit/core/SUtil.h"
#include "platform/ConnectivityProbe.h"
#include "platform/EmailComposer.h"
#include "platform/InstalledApps.h"
#include "platform/PictureFile.h"
#include "platform/ScreenCapture.h"
#include "platform/ShareSheet.h"
#include "platform/StorePages.h"
#include "platform/UrlOpener.h"

namespace Pelikit {
namespace {

constexpr std::string_view kShareSubject = "Share";
constexpr std::string_view kRatePrefix = "market://details?id=";

}  // namespace

template <class Service>
Service* SNativeMobile::Find() const {
  return GetWorld().GetService<Service>();
}

bool SNativeMobile::IsEN() const { return !data || data->App.ApplyLang == 1; }

bool SNativeMobile::IsVertical() const { return !data || data->App.IsVertical == 1; }

std::string SNativeMobile::ShareTitle() const {
  // Without a configuration the title is empty, although IsEN then reports true. With one, an
  // ApplyLang other than 1 selects the VN text.
  if (!data) return {};
  return data->App.ApplyLang == 1 ? data->Social.TitleShareEN : data->Social.TitleShareVN;
}

std::string SNativeMobile::ShareContent() const {
  if (!data) return {};
  return data->App.ApplyLang == 1 ? data->Social.ContentShareEN : data->Social.ContentShareVN;
}

void SNativeMobile::Share(std::string subject, std::string title, std::string text, std::string picture) {
  if (auto* sheet = Find<platform::ShareSheet>()) {
    // The braces fill the request by position, so the order subject, title, text, picture has to
    // be kept.
    sheet->Share({std::move(subject), std::move(title), std::move(text), std::move(picture)});
  }
}

void SNativeMobile::Open(std::string_view address) {
  if (auto* opener = Find<platform::UrlOpener>()) opener->Open(address);
}

void SNativeMobile::ShareWithContent() { Share(std::string(kShareSubject), ShareTitle(), ShareContent(), {}); }

void SNativeMobile::ShareWithUrl() {
  Share(std::string(kShareSubject), ShareTitle(), GetAppUrl(data ? data->Developer.AppID : std::string()), {});
}

void SNativeMobile::ShareWithSprite(const engine::Sprite* spr) {
  if (!spr || !spr->Surface()) return;
  ShareWithTexture(spr->Surface());
}

void SNativeMobile::ShareWithTexture(SDL_Surface* tex) {
  const auto* folders = Find<engine::Folders>();
  // Tested again after ShareWithSprite's own check, because this method can also be called
  // directly.
  if (!tex || !folders) return;
  const std::filesystem::path file = folders->Cache() / NAME_SHARE_TMP_PNG;
  // The sheet receives a path, not pixels, so the file must be written before Share; a failed
  // write ends here and no sheet opens.
  if (!platform::PictureFile::WritePng(*tex, file)) return;
  Share(std::string(kShareSubject), ShareTitle(), ShareContent(), file.string());
}

void SNativeMobile::ShareWithScreenshot() {
  // Title and text are captured now, while the path arrives only after the frame has ended. A
  // language change in between does not affect this share.
  OnTakeScreenshot([this, title = ShareTitle(), content = ShareContent()](const std::string& path) {
    Share(std::string(kShareSubject), title, content, path);
  });
}

void SNativeMobile::ShareAndroid(std::string_view fileName, std::string_view title, std::string_view body) {
  Share({}, std::string(title), std::string(body), SUtil::IsBlank(fileName) ? std::string() : std::string(fileName));
}

std::string SNativeMobile::GetAppUrl(std::string_view id) const {
  return platform::StorePages::FromSettings(Find<engine::Settings>()).AppPage(id);
}

std::string SNativeMobile::GetRateAppUrl(std::string_view id) const { return std::string(kRatePrefix) + std::string(id); }

std::string SNativeMobile::GetDeveloperUrl() const {
  return platform::StorePages::FromSettings(Find<engine::Settings>())
      .DeveloperPage(data ? data->Developer.DeveloperID : std::string());
}

void SNativeMobile::GotoRateAppByUrl() {
  const std::string address = GetRateAppUrl(data ? data->Developer.AppID : std::string());
  // Moment and flag are set before the address opens, so the visit is already on record if the app
  // goes to the background during Open. A second call before the return check restarts the wait
  // from the new moment.
  LeavingTime = GetWorld().GetTime().unscaledTime;
  IsRating = true;
  Open(address);
}

void SNativeMobile::GoToMyStore() { Open(GetDeveloperUrl()); }

void SNativeMobile::GotoFanpage() { Open(data ? data->Social.FanpageUrl : std::string()); }

void SNativeMobile::SendEmailAndroid(std::string_view title, std::string_view body, std::string_view email) {
  try {
    // Building the address and opening it are both inside the try, so a failure of either ends up
    // in the log.
    Open(platform::EmailComposer::Address(email, title, body));
  } catch (const std::exception& failure) {
    engine::Log::Message(std::string("\n") + failure.what());
  }
}

bool SNativeMobile::CheckAppInstallation(std::string_view bundleId) const { return CheckAppInstallationByADR(bundleId); }

bool SNativeMobile::CheckAppInstallationByADR(std::string_view bundleId) const {
  try {
    const auto* apps = Find<platform::InstalledApps>();
    return apps && apps->IsInstalled(bundleId);
  } catch (const std::exception&) {
    return false;
  }
}

void SNativeMobile::OpenAnotherApp(std::string_view bundleId) {
  // Asks first, so an id that is not installed, or whose lookup failed, never reaches Launch.
  if (CheckAppInstallation(bundleId)) OpenAnotherAppByADR(bundleId);
}

void SNativeMobile::OpenAnotherAppByADR(std::string_view bundleId) {
  try {
    if (auto* apps = Find<platform::InstalledApps>()) apps->Launch(bundleId);
  } catch (const std::exception&) {
    // A launch that fails starts nothing.
  }
}

void SNativeMobile::OnTakeScreenshot(std::function<void(const std::string&)> onComplete) {
  // This also ends a rating visit's probe that is still waiting. Its callback then never clears
  // IsRating, so the visit stays pending and a later return to the foreground can check it again.
  StopAllRoutines();
  StartRoutine(TakeScreenshot(std::move(onComplete)));
}

engine::Routine SNativeMobile::TakeScreenshot(std::function<void(const std::string&)> onComplete) {
  auto* capture = Find<platform::ScreenCapture>();
  const auto* folders = Find<engine::Folders>();
  if (!capture || !folders) co_return;
  const std::filesystem::path file = folders->Cache() / NAME_SCREEN_SHOT_PNG;
  if (!capture->Request(file)) co_return;
  // Request only asks for the capture; the file is looked for after the frame has ended.
  co_await engine::EndOfFrame{};
  // With an error_code the lookup reports a file system failure as false instead of throwing out
  // of the routine.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) co_return;
  if (onComplete) onComplete(file.string());
}

void SNativeMobile::OnCheckInternetConnection(std::function<void(bool)> action, int timeout) {
  StartRoutine(CheckInternetConnection(std::move(action), timeout));
}

engine::Routine SNativeMobile::CheckInternetConnection(std::function<void(bool)> action, int /*timeout*/) {
  auto* web = Find<engine::WebClient>();
  const auto* probe = Find<platform::ConnectivityProbe>();
  if (!web || !probe) {
    // A missing service counts as no connection. The callback is still called, so a caller waiting
    // to clear its state, as OnApplicationPause does, is not left hanging.
    if (action) action(false);
    co_return;
  }
  // Held across the wait, since the result is read from this same request after the routine
  // resumes.
  const std::shared_ptr<const engine::WebRequest> request = probe->Start(*web);
  co_await request;
  if (action) action(request->Succeeded());
}

void SNativeMobile::ShowMessage(std::string_view /*title*/, std::string_view /*content*/, std::string_view /*btnOke*/) {}

void SNativeMobile::OnApplicationPause(bool paused) {
  if (paused) return;
  const SManager* kit = SManager::Instance();
  if (!kit || !kit->IsInited()) return;
  const double now = GetWorld().GetTime().unscaledTime;
  // With LeavingTime at 100, a return at 103 is below 104 and stops here with IsRating untouched;
  // a return at 104 goes on. The epsilon keeps rounding from rejecting a return at exactly the
  // limit. Before a first rating visit LeavingTime is the lowest double, so the test passes and
  // the probe runs, but IsRating is false and nothing is counted.
  if (now + engine::kTimeEpsilon < LeavingTime + RATE_TIME_TO_GAIN) return;
  OnCheckInternetConnection(
      [this](bool connected) {
        if (connected && IsRating) {
          if (SDataManager* manager = SDataManager::Instance()) manager->DoneRatedApp();
        }
        // Cleared on either answer, so a visit checked without a connection is over and does not
        // count.
        IsRating = false;
      },
      3);
}

}  // namespace Pelikit
