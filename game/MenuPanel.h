#pragma once

#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "game/BasePanel.h"

namespace engine {
class GameObject;
class Label;
}
class ToggleSound;

// The main menu between games: starts a game (through the tutorial the first time), opens
// the rules, the leaderboard, the info popup, the store's rating page and the share sheet,
// switches sound and music, opens the player's statistics over itself, and shows the
// stored high score and the coins; its gift opens the daily reward and carries a dot while
// one is due. Every handler first cuts the sounds that play.
class MenuPanel : public BasePanel {
 public:
  // The two switches and the high score line (set up with the scene).
  engine::Ref<ToggleSound> tgSound;
  engine::Ref<ToggleSound> tgMusic;
  engine::Ref<engine::Label> lblHighScore;
  // The coin balance and the gift's "reward due" dot (set up with the scene).
  engine::Ref<engine::Label> lblCoins;
  engine::Ref<engine::GameObject> imgGiftDot;
  // The statistics screen laid over the menu (set up with the scene).
  engine::Ref<engine::GameObject> pStats;

  // Sets both switches from the sound's state (music first), reads the high score and
  // the coins, and shows the dot when a reward is due.
  void Show(const std::any& data) override;
  // Closes the statistics screen, so that the menu comes back without it.
  void Hide() override;

  // Straight to a game once the tutorial has been seen, else the tutorial on the way to it.
  void OnPlayButton();
  // The leaderboard screen, when the configuration gives the kit a leaderboard service.
  void OnLeaderboardButton();
  // The rules alone; one press in five asks for an interstitial once the tutorial was seen.
  void OnRuleButton();
  // The info popup; one press in five asks for an interstitial.
  void OnAuthorButton();
  // The store's rating page / the share sheet with the store link.
  void OnRateButton();
  void OnShareButton();
  // Turn the sound / the music switch over, and show it.
  void OnSoundButton();
  void OnMusicButton();
  // The daily reward popup, over the menu.
  void OnGiftButton();
  // The statistics screen, over the menu.
  void OnStatsButton();

  // What the high score line says for `highScore`; what the coin line says for `coins`.
  static std::string HighScoreText(int highScore);
  static std::string CoinsText(int coins);

 protected:
  // Keeps the coins and the dot current while the menu shows: a reward falls due, or is
  // claimed over the menu.
  void Update() override;

 private:
  // Cuts every sound effect that plays.
  static void StopSounds();
  // Plays the button click.
  static void Click();
  // Whether this press draws one of the one-in-five interstitial asks.
  bool DrawsInterstitial();
  // Asks the ads manager for an interstitial, whatever its frequency rule says.
  static void AskInterstitial();
  // Shows the coins and the dot as they stand.
  void RefreshGift();

  double sinceRefresh = 0.0;
};
