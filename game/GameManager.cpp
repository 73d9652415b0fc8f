/*
 * Starts the game's managers and ties this one to the kit's listener bus. OnInited sets the frame
 * rate and easing, initialises the managers through a guarded helper and then registers two
 * listeners, of which the daily reward's passes its amount on to DataManager. `listening` records
 * that the registration took place, and OnSingletonDestroy undoes it only then.
 */
#include "game/GameManager.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"
#include "game/AnalyticManager.h"
#include "game/AudioManager.h"
#include "game/EventManager.h"
#include "kit/core/SListenerManager.h"
#include "kit/manager/SManager.h"
#include "questions/DataManager.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kMenuSoundDelay = 1.0;

// Init(false) on the manager T, logged and passed over when it fails.
template <class T>
void InitManager(const char* what) {
  // Instance() is called inside the guard, so a failure while obtaining the manager is caught as
  // well as one in Init.
  engine::Guarded(what, nullptr, [] {
    if (T* manager = T::Instance()) manager->Init(false);
  });
}

}  // namespace

void GameManager::OnInited() {
  // The engine's pointer is a single one: one touch at a time already reaches the UI.
  engine::World& world = GetWorld();
  world.SetTargetFrameRate(kFramesPerSecond);
  engine::AnimationSystem::Of(world).SetDefaultEase(engine::Ease::Linear);

  InitManager<Pelikit::SManager>("kit manager start-up");
  InitManager<DataManager>("data manager start-up");
  InitManager<AudioManager>("audio manager start-up");
  InitManager<EventManager>("event hub start-up");
  InitManager<AnalyticManager>("analytics manager start-up");

  CurLevel = 1;
  CurScore = 0;
  // The lambda captures nothing and looks the audio manager up when it runs, so it holds no
  // pointer that could go stale during the delay.
  DelayToHandle(kMenuSoundDelay, [] {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundGame::Sound_Menu, 0);
  });
  if (Pelikit::SListenerManager::HasInstance()) {
    Pelikit::SListenerManager::Instance()->Register(Pelikit::SListenType::ADS_VIDEO_REWARDED,
                                                    {this, &GameManager::OnListenVideoRewarded});
    Pelikit::SListenerManager::Instance()->Register(Pelikit::SListenType::FINISHED_DAILY_REWARD,
                                                    {this, &GameManager::OnListenDailyReward});
    listening = true;
  }
}

void GameManager::OnListenVideoRewarded(const Pelikit::SPayload& /*payload*/) {}

void GameManager::OnListenDailyReward(const Pelikit::SPayload& payload) {
  DataManager* data = DataManager::Instance();
  // A payload that is not an integer is ignored and credits nothing.
  if (data && payload.IsInt()) data->AddCoins(payload.Int());
}

void GameManager::OnSingletonDestroy() {
  if (!listening || !Pelikit::SListenerManager::HasInstance()) return;
  // These pairs of type and handler mirror those in OnInited; a listener added there needs its
  // counterpart here, or the bus would keep a handler bound to a destroyed manager.
  Pelikit::SListenerManager::Instance()->Unregister(Pelikit::SListenType::ADS_VIDEO_REWARDED,
                                                    {this, &GameManager::OnListenVideoRewarded});
  Pelikit::SListenerManager::Instance()->Unregister(Pelikit::SListenType::FINISHED_DAILY_REWARD,
                                                    {this, &GameManager::OnListenDailyReward});
  listening = false;
}
