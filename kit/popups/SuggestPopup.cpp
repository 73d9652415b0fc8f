/*
 * Shows one promoted app and handles what the user does with it. Show stores a copy of the item,
 * sets the texts and goes by the item's type to ShowVideo or ShowImage, which look for the media
 * in the cache first and then among the shipped resources. Both start from ClearShow, so the
 * picture and the video are not on together. When no media is found, Abandon marks the app as done
 * and hides the popup. The button handlers work later from the stored copy, which hiding leaves in
 * place.
 */
#include "kit/popups/SuggestPopup.h"

#include <string>
#include <system_error>

#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"
#include "kit/core/SConstant.h"
#include "kit/core/SDataManager.h"
#include "kit/core/SUtil.h"
#include "kit/manager/SManager.h"
#include "kit/popups/SKitEvents.h"
#include "kit/popups/SKitSounds.h"
#include "kit/popups/SSuggestApp.h"
#include "kit/services/SNativeMobile.h"
#include "platform/UrlOpener.h"

namespace Pelikit {
namespace {

constexpr std::string_view kDefaultPicture = "Textures/Suggest/game_default_";

// Trims and lowercases, so " Video " matches "video". The cast to unsigned char is needed because
// std::tolower is undefined for negative char values, such as the bytes of non-ASCII text.
std::string Lower(std::string_view text) {
  std::string lower(SUtil::Trim(text));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The error_code overload makes a file system failure count as "no file" instead of throwing.
bool Exists(const std::filesystem::path& file) {
  std::error_code error;
  return !file.empty() && std::filesystem::is_regular_file(file, error);
}

// A size that cannot be read is returned as 0, so ShowImage treats such a file like an empty one.
std::uintmax_t Size(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

// Buttons are optional: a layout without one leaves the reference empty and it is passed over.
void Bind(engine::Ref<engine::Button>& button, SuggestPopup* popup, void (SuggestPopup::*handler)()) {
  if (button) button->onClick.Add(popup, handler);
}

}  // namespace

SuggestPopup::SuggestPopup(const Parts& parts)
    : btnClose(parts.btnClose),
      btnOke(parts.btnOke),
      btnPlayNow(parts.btnPlayNow),
      btnGame(parts.btnGame),
      imgGame(parts.imgGame),
      lblTitle(parts.lblTitle),
      lblPlay(parts.lblPlay),
      lblNameGame(parts.lblNameGame),
      videoGame(parts.videoGame) {}

void SuggestPopup::OnCreate() {
  GetGameObject().SetName(std::string(SConstant::NAME_SDK_SUGGEST_POPUP));
  Bind(btnClose, this, &SuggestPopup::OnButtonClose);
  Bind(btnOke, this, &SuggestPopup::OnButtonOke);
  Bind(btnPlayNow, this, &SuggestPopup::OnButtonPlay);
  Bind(btnGame, this, &SuggestPopup::OnButtonPlay);
  // The picture may carry its own button, which then acts like the store button.
  if (imgGame) {
    if (auto* button = imgGame->GetGameObject().GetComponent<engine::Button>()) button->onClick.Add(this, &SuggestPopup::OnButtonPlay);
  }
}

// Null when there is no kit; the callers then take an empty path, which Exists rejects, and go on
// to the shipped media.
SSuggestApp* SuggestPopup::Service() const {
  const SManager* kit = SManager::Instance();
  return kit ? kit->Suggest() : nullptr;
}

void SuggestPopup::Show(const std::any& data) {
  SDKBasePopup::Show(data);
  const auto* item = std::any_cast<SuggestItemModel>(&data);
  if (!item) {
    Hide();
    return;
  }
  // The popup's own labels follow this app's language, any value but 0 counting as English.
  const SManager* kit = SManager::Instance();
  const SDataModel* config = kit ? kit->Data() : nullptr;
  const bool english = !config || config->App.ApplyLang != 0;
  if (lblTitle) lblTitle->SetText(english ? "BEST NEW GAME" : "GAME HOT");
  if (lblPlay) lblPlay->SetText(english ? "DOWNLOAD" : "CHƠI NGAY");
  if (lblNameGame) lblNameGame->SetText(item->GameName);
  // Copied because the buttons are pressed after this call, when `data` may be gone.
  app = *item;
  // Recorded before the media is looked for, so the event is also sent for an app that is
  // abandoned right after.
  SKitEvents::Record("s_suggest_show_" + item->GameID);
  const std::string type = Lower(item->Type);
  if (type == "video") ShowVideo(*item);
  if (type == "image") ShowImage(*item);
}

void SuggestPopup::Hide() {
  SDKBasePopup::Hide();
  ClearShow();
}

void SuggestPopup::Clear() { ClearShow(); }

// SVideoPlayer::Stop leaves its last frame on the image, so the sprite has to be taken off as
// well; otherwise the old frame would be there when the object is next activated.
void SuggestPopup::ClearShow() {
  if (videoGame) {
    videoGame->Stop();
    if (auto* screen = videoGame->GetGameObject().GetComponent<engine::Image>()) screen->SetSprite(std::shared_ptr<engine::Sprite>());
    videoGame->GetGameObject().SetActive(false);
  }
  if (imgGame) {
    imgGame->SetSprite(std::shared_ptr<engine::Sprite>());
    imgGame->GetGameObject().SetActive(false);
  }
}

// Marks the app before hiding, through the item passed in and not through `app`, so ShowImage and
// ShowVideo also work when called directly.
void SuggestPopup::Abandon(const SuggestItemModel& v) {
  if (SDataManager* manager = SDataManager::Instance()) manager->DoneSuggestApp(v.GameID);
  Hide();
}

// An existing cached file decides the matter: if it is empty or does not decode, the shipped
// pictures are not tried. Only when there is no cached file does the search go on to LocalPath and
// then to the default picture.
void SuggestPopup::ShowImage(const SuggestItemModel& v) {
  ClearShow();
  if (!imgGame) return;
  const SSuggestApp* service = Service();
  const std::filesystem::path cached = service ? service->GetRemoteImagePath(v) : std::filesystem::path();
  std::shared_ptr<engine::Sprite> picture;
  if (Exists(cached)) {
    // An empty or undecodable file shows nothing: the app is given up below.
    if (Size(cached) > 0) picture = engine::Sprite::LoadPng(cached);
  } else {
    if (!SUtil::IsBlank(v.LocalPath)) picture = engine::UiSystem::LoadSprite(GetWorld(), SUtil::Trim(v.LocalPath));
    if (!picture) {
      const SManager* kit = SManager::Instance();
      const SDataModel* data = kit ? kit->Data() : nullptr;
      // The developer's AccID completes the name: "7" gives "Textures/Suggest/game_default_7".
      // Without data the bare prefix is looked up.
      picture = engine::UiSystem::LoadSprite(GetWorld(),
                                             std::string(kDefaultPicture) + (data ? data->Developer.AccID : std::string()));
      if (lblNameGame) lblNameGame->SetText({});
    }
  }
  if (!picture) {
    Abandon(v);
    return;
  }
  imgGame->SetSprite(std::move(picture));
  imgGame->GetGameObject().SetActive(true);
}

void SuggestPopup::ShowVideo(const SuggestItemModel& v) {
  ClearShow();
  if (!videoGame) return;
  const SSuggestApp* service = Service();
  std::filesystem::path file = service ? service->GetRemoteVideoPath(v) : std::filesystem::path();
  if (!Exists(file)) {
    const auto* resources = GetWorld().GetService<engine::Resources>();
    // A blank LocalPath skips the lookup and counts as not found.
    const std::optional<std::filesystem::path> shipped =
        resources && !SUtil::IsBlank(v.LocalPath) ? resources->Find(SUtil::Trim(v.LocalPath), {".mp4"}) : std::nullopt;
    if (!shipped) {
      Abandon(v);
      return;
    }
    file = *shipped;
  }
  videoGame->SetSource(file);
  // Must come before Play, which refuses to start on an inactive object.
  videoGame->GetGameObject().SetActive(true);
  videoGame->Play();
}

void SuggestPopup::OnButtonPlay() {
  if (!app) return;
  SKitSounds::Play(GetWorld(), SKitSound::Button);
  // A copy, so that the calls below and the final event use the same item whatever happens to
  // `app` meanwhile.
  const SuggestItemModel chosen = *app;
  if (SDataManager* manager = SDataManager::Instance()) manager->DoneSuggestApp(chosen.GameID);
  const SManager* kit = SManager::Instance();
  const SNativeMobile* native = kit ? kit->Native() : nullptr;
  auto* opener = GetWorld().GetService<platform::UrlOpener>();
  // Without the native service or an opener no page opens, yet the app is still marked, hidden and
  // recorded.
  if (native && opener) opener->Open(native->GetAppUrl(chosen.AppID));
  Hide();
  SKitEvents::Record("s_suggest_choose_" + chosen.GameID);
}

void SuggestPopup::OnButtonClose() {
  SKitSounds::Play(GetWorld(), SKitSound::Button);
  Hide();
  // Still has the item after Hide, because neither Hide nor ClearShow resets `app`.
  if (app) SKitEvents::Record("s_suggest_cancel_" + app->GameID);
}

}  // namespace Pelikit
