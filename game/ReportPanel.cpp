/*
 * Fills the panel from a copied question, then turns one tap into a form post and a toast. Show
 * stores the question and clears the busy flag, OnItemButton checks that flag and starts
 * PostIssue, and PostIssue reads the stored question and sets the flag before it waits. The flag
 * stays set after a successful post, so the next report needs another Show, while a failure clears
 * it.
 */
#include "game/ReportPanel.h"

#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Settings.h"
#include "engine/io/WebClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/AudioManager.h"
#include "game/ReportAddress.h"
#include "kit/manager/SManager.h"
#include "platform/DeviceIdentifier.h"
#include "questions/DataManager.h"

namespace {

constexpr double kToastSeconds = 2.0;
constexpr float kToastRise = 350.0f;

// Shown when the report leaves; its outcome's toast replaces it when the post ends.
constexpr std::string_view kSendingToast = "Đang gửi báo cáo...";
constexpr std::string_view kFailedToast = "   Báo cáo lỗi thất bại !!!   ";
constexpr std::string_view kThanksToast = "   Cảm ơn bạn đã góp ý.   ";

// Both tables are indexed 0 to 3 for A to D, in step with btnAnswers and lblTexts.
constexpr const char* kLetterTags[] = {"<color='#2470a0'>A: </color>", "<color='#2470a0'>B: </color>",
                                       "<color='#2470a0'>C: </color>", "<color='#2470a0'>D: </color>"};
constexpr const char* kAnswerLines[] = {"Đáp án đúng hiện tại là: A", "Đáp án đúng hiện tại là: B",
                                        "Đáp án đúng hiện tại là: C", "Đáp án đúng hiện tại là: D"};

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (engine::Label* target = label.Get()) target->SetText(std::move(text));
}

// A stored answer A may carry the cipher's zero padding; the label shows the text alone.
std::string Shown(const std::string& text) { return text.substr(0, text.find_last_not_of('\0') + 1); }

// The pointer form of any_cast gives null on another type instead of throwing, and it matches
// exact types only, so the plain and the optional question are tried in turn.
std::optional<questions::question> QuestionIn(const std::any& data) {
  if (const auto* held = std::any_cast<questions::question>(&data)) return *held;
  if (const auto* maybe = std::any_cast<std::optional<questions::question>>(&data)) return *maybe;
  return std::nullopt;
}

}  // namespace

ReportPanel::ReportPanel(Setup setup) : lblQues(setup.lblQues), lblAnswer(setup.lblAnswer) {
  for (std::size_t i = 0; i < btnAnswers.size(); ++i) {
    btnAnswers[i] = setup.btnAnswers[i];
    lblTexts[i] = setup.lblTexts[i];
  }
}

void ReportPanel::OnCreate() { BASE_URL = ReportAddress::From(GetWorld().GetService<engine::Settings>()); }

void ReportPanel::Show(const std::any& data) {
  inProcessing = false;
  cache = QuestionIn(data);
  // Without a question the widgets keep their former content; a tap then ends in the failure
  // toast, because PostIssue needs the cache.
  if (!cache) return;
  SetText(lblQues, cache->Question);
  const std::array<const std::string*, 4> cases{&cache->CaseA, &cache->CaseB, &cache->CaseC, &cache->CaseD};
  for (std::size_t i = 0; i < btnAnswers.size(); ++i) {
    // The previous question left one button hidden, so all four come back before the current one
    // is hidden.
    if (engine::Button* button = btnAnswers[i].Get()) button->GetGameObject().SetActive(true);
    SetText(lblTexts[i], kLetterTags[i] + Shown(*cases[i]));
  }
  // TrueCase counts from 1 and the arrays from 0: 2 gives index 1, answer B. Whatever lies outside
  // 1 to 3, 4 included, falls to index 3, answer D, so the index stays in range.
  const std::size_t right = cache->TrueCase >= 1 && cache->TrueCase <= 3 ? cache->TrueCase - 1 : 3;
  SetText(lblAnswer, kAnswerLines[right]);
  if (engine::Button* button = btnAnswers[right].Get()) button->GetGameObject().SetActive(false);
}

void ReportPanel::Hide() { GetGameObject().SetActive(false); }

void ReportPanel::OnItemButton(std::int32_t val) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundGame::Sound_Button, 0);
  if (inProcessing) return;
  StopAllRoutines();
  if (Pelikit::SManager* kit = Pelikit::SManager::Instance()) kit->ShowMessage(kSendingToast);
  StartRoutine(PostIssue(val));
}

void ReportPanel::OnCloseButton() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundGame::Sound_Button, 0);
  Hide();
}

engine::Routine ReportPanel::PostIssue(std::int32_t val) {
  engine::WebClient* web = GetWorld().GetService<engine::WebClient>();
  const DataManager* data = DataManager::Instance();
  const auto* device = GetWorld().GetService<platform::DeviceIdentifier>();
  // Stays null when the client, the question or the address is missing, which the check after the
  // wait treats as a failed post.
  std::shared_ptr<const engine::WebRequest> request;
  if (web && cache && !BASE_URL.empty()) {
    const engine::WebClient::FormFields fields{
        {"entry.496658541", std::to_string(cache->id)},
        {"entry.1989195156", std::to_string(cache->TrueCase)},
        {"entry.337761197", std::to_string(val)},
        {"entry.1448648553", data ? data->dataName : std::string()},
        {"entry.792080486", device ? device->Value() : std::string()},
    };
    request = web->PostForm(BASE_URL, fields);
    inProcessing = true;
    co_await request;
  }
  // Looked up after the wait, since a pointer taken before it could be stale by now.
  Pelikit::SManager* kit = Pelikit::SManager::Instance();
  if (!request || !request->Succeeded()) {
    if (kit) kit->ShowMessage(kFailedToast, kToastSeconds, kToastRise);
    inProcessing = false;
  } else if (kit) {
    kit->ShowMessage(kThanksToast, kToastSeconds, kToastRise);
  }
  Hide();
}
