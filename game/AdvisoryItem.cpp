/*
 * Fills one answer card: the answer index picks a line of text and a voice clip, and the card's
 * object is activated last, once both are set.
 */
#include "game/AdvisoryItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/AudioManager.h"

namespace {

constexpr const char* kAnswerLines[] = {"ĐÁP ÁN: A", "ĐÁP ÁN: B", "ĐÁP ÁN: C", "ĐÁP ÁN: D"};

}  // namespace

AdvisoryItem::AdvisoryItem(engine::Label* lblTitle) : lblTitle(lblTitle) {}

void AdvisoryItem::Init(std::int32_t index) {
  engine::Log::Message("Init " + std::to_string(index));
  const std::size_t line = index >= 0 && index <= 2 ? static_cast<std::size_t>(index) : 3;
  if (engine::Label* label = lblTitle.Get()) label->SetText(kAnswerLines[line]);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundGame::Sound_TuVan_DapAn, index);
  GetGameObject().SetActive(true);
}

void AdvisoryItem::Reset() { GetGameObject().GetTransform().localPosition.x = 0.0f; }
