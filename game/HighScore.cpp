/*
 * Compares a score with the one the data manager stores and raises the stored one when it is
 * beaten.
 */
#include "game/HighScore.h"

#include "kit/manager/SManager.h"
#include "kit/services/SGameCenter.h"
#include "questions/DataManager.h"

std::int32_t HighScore::Stored() {
  const DataManager* data = DataManager::Instance();
  return data ? data->GetHighScore() : 0;
}

bool HighScore::Record(std::int32_t score) {
  DataManager* data = DataManager::Instance();
  if (!data || data->GetHighScore() >= score) return false;
  Pelikit::SManager* kit = Pelikit::SManager::Instance();
  // Without a kit or its leaderboard service the posting is skipped, yet the score is still
  // stored.
  if (Pelikit::SGameCenter* center = kit ? kit->Center() : nullptr) center->ReportScore(score);
  data->SetHighScore(score);
  return true;
}
