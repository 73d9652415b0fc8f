/*
 * Keeps the player's progress in the engine's preference store and draws questions from a
 * database. OnInited runs the start: first-play defaults, one-time switches, then WireEngine,
 * which fills in what no setter has supplied, and ChooseQuestionDataSource, which opens the
 * connector. GetQuestionByOrder takes a level's ids, picks one with the random source, loads that
 * row and deciphers its CaseA. The progress methods hold no copy of their values, so without a
 * store reads give 0 or -1 and writes are dropped.
 */
#include "questions/DataManager.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Folders.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Settings.h"
#include "engine/io/WebClient.h"
#include "kit/core/SDataManager.h"
#include "questions/CipherError.h"
#include "questions/LocalMoment.h"

namespace {

// These keys name the saved values: after changing one, progress stored under the old key reads as
// absent.
constexpr std::string_view kFirstPlay = "PLAY_PREF_FIRST_PLAY";
constexpr std::string_view kSound = "PLAY_PREF_SOUND";
constexpr std::string_view kMusic = "PLAY_PREF_MUSIC";
constexpr std::string_view kNumHint = "NUM_HINT";
constexpr std::string_view kCoins = "PLAY_PREF_COINS";
constexpr std::string_view kClearRate = "PLAY_PREF_CLEAR_RATE";
constexpr std::string_view kClearData = "PLAY_PREF_CLEAR_DATA";
constexpr std::string_view kRateApp = "PLAY_PREF_RATE_APP";
constexpr std::string_view kDoneTutorial = "PLAY_PREF_DONE_TUTORIAL";
// A prefix: the app's name is appended, so "abc" is kept under PLAY_PREF_SUGGEST_abc.
constexpr std::string_view kSuggest = "PLAY_PREF_SUGGEST_";
constexpr std::string_view kHighScore = "HIGH_SCORE";
constexpr std::string_view kNumPlay = "NUM_PLAY";
constexpr std::string_view kShareTime = "SHARE_TIME";
constexpr std::string_view kVideoTime = "VIDEO_TIME";
constexpr int kFreeHintNum = 5;

// The first-start copy cannot go on without the package file: wait for that read
// alone (the worker reads it from disk), so the rest of the frame's requests stay queued.
questions::PackageReader ReaderOf(engine::WebClient& web) {
  // The reader keeps a reference to the web client, which must outlive every use of it. Failures
  // come back as error text, which the database copy turns into a DatabaseError.
  return [&web](const std::string& address) -> questions::PackageFile {
    const auto request = web.Get(address);
    if (!web.Await(request, std::chrono::seconds(30))) return {{}, "the package read did not finish"};
    if (!request->Succeeded()) return {{}, request->ErrorText()};
    return {request->Text(), {}};
  };
}

}  // namespace

void DataManager::SetStorage(questions::DataService::Storage value) { storage = std::move(value); }

void DataManager::SetRandom(questions::RandomRange value) { random = std::move(value); }

void DataManager::SetCipher(questions::AES value) { cipher.emplace(std::move(value)); }

void DataManager::OnInited() {
  // An absent flag reads as 0, so an empty store counts as a first start.
  if (!IsDoneFirstPlay()) {
    SetEndFirstPlay();
    WriteInt(kSound, 1);
    WriteInt(kMusic, 1);
    SetNumHint(kFreeHintNum);
  }
  const Pelikit::SDataManager* kit = Pelikit::SDataManager::Instance();
  if (const Pelikit::SDataModel* data = kit ? kit->Data() : nullptr) {
    // Each switch leaves its own mark in the store, so it is not applied again while that mark
    // remains.
    if (data->App.IsClearRate == 1 && !IsDoneClearRate()) DoneClearRate();
    if (data->App.IsClearData == 1 && !IsDoneClearData()) DoneClearData();
  }
  // This must come before the source is chosen, because the first-start copy needs the folders and
  // the package reader.
  WireEngine();
  ChooseQuestionDataSource();
}

void DataManager::WireEngine() {
  engine::World& world = GetWorld();
  if (!random) random = [&world](int lo, int hiExclusive) { return world.GetRandom().Range(lo, hiExclusive); };
  if (const auto* settings = world.GetService<engine::Settings>(); settings && !cipher) {
    cipher.emplace(questions::CipherSettings::From(*settings));
  }
  // The reader alone tells whether storage was set: a Storage given folders but no reader is
  // replaced as a whole below.
  if (storage.readPackage) return;
  const auto* folders = world.GetService<engine::Folders>();
  auto* web = world.GetService<engine::WebClient>();
  // Storage then keeps no reader. An intact working copy can still be opened, but a missing one
  // raises DatabaseError.
  if (!folders || !web) return;
  storage = {folders->Data(), folders->Package(), ReaderOf(*web)};
}

void DataManager::ChooseQuestionDataSource() {
  dataName = std::string(DATA_FILE_PATH);
  // emplace destroys any earlier source first and leaves the connector empty if opening throws.
  connector.emplace(DATA_FILE_PATH, storage);
  connector->IndexLevels();  // the draw finds a level's rows through it
}

std::optional<std::vector<DataManager::question>> DataManager::GetAllQuestions() {
  if (!connector) return std::nullopt;
  std::vector<question> all = connector->GetAllQuestions();
  if (all.empty()) return std::nullopt;
  return all;
}

std::optional<std::vector<DataManager::question>> DataManager::GetAllQuestionsByOrder(int order) {
  if (!connector) return std::nullopt;
  std::vector<question> level = connector->GetQuestionByOrder(order);
  if (level.empty()) return std::nullopt;
  return level;
}

std::optional<DataManager::question> DataManager::GetQuestionByOrder(int order) {
  // The draw reads the ids of the level, then only the row it picks: the same uniform
  // draw over the same list as over the level's whole rows.
  if (!connector) return std::nullopt;
  const std::vector<std::int32_t> level = connector->GetQuestionIdsByOrder(order);
  if (level.empty()) return std::nullopt;
  // Checked only once the level is known to have rows, so an empty level gives none even without a
  // cipher.
  if (!cipher) {
    throw questions::CipherError(questions::CipherFailure::KeyLength, "no cipher keys are set up for the question draw");
  }
  if (!random) {
    engine::Log::Error("DataManager: no random source set up for the question draw");
    return std::nullopt;
  }
  const int count = static_cast<int>(level.size());
  // The upper bound is exclusive: four ids ask for random(0, 4) and accept 0 to 3, while a 4 is
  // drawn again. The source must sooner or later return an index in range, or the loop does not
  // end.
  int index = random(0, count);
  while (index < 0 || index >= count) index = random(0, count);  // draw again until a record is hit
  std::optional<question> drawn = connector->GetQuestionById(level[static_cast<std::size_t>(index)]);
  if (!drawn) return std::nullopt;
  // Only a drawn question is deciphered; the two list methods return CaseA as stored.
  drawn->CaseA = cipher->decrypt(drawn->CaseA);
  return drawn;
}

engine::PreferenceStore* DataManager::Store() const {
  engine::World* world = engine::World::Current();
  return world ? world->GetService<engine::PreferenceStore>() : nullptr;
}

int DataManager::ReadInt(std::string_view key) const {
  const engine::PreferenceStore* store = Store();
  // Absent keys and a missing store both read as 0, so a caller cannot tell them from a stored 0.
  return store ? store->GetInt(key, 0) : 0;
}

void DataManager::WriteInt(std::string_view key, int value) {
  if (engine::PreferenceStore* store = Store()) store->SetInt(key, value);
}

bool DataManager::IsDoneFirstPlay() const { return IsFlag(kFirstPlay); }
void DataManager::SetEndFirstPlay() { WriteInt(kFirstPlay, 1); }

int DataManager::GetNumHint() const { return ReadInt(kNumHint); }

int DataManager::GetCoins() const { return ReadInt(kCoins); }

void DataManager::AddCoins(int amount) {
  if (amount <= 0) return;
  // A negative stored balance counts as 0 before the amount is added.
  const int coins = std::max(GetCoins(), 0);
  // Comparing with the room left avoids overflowing the sum: with 2147483640 coins the room is 7,
  // so adding 10 stores 2147483647, while adding 5 stores 2147483645.
  WriteInt(kCoins, amount > std::numeric_limits<int>::max() - coins ? std::numeric_limits<int>::max() : coins + amount);
}
void DataManager::SetNumHint(int value) { WriteInt(kNumHint, value < 0 ? 0 : value); }
// SetNumHint clamps the result: 2 hints less 5 gives -3, stored as 0.
void DataManager::DecreaseNumHint(int value) { SetNumHint(GetNumHint() - value); }
void DataManager::IncreaseNumHint(int value) { SetNumHint(value + GetNumHint()); }

bool DataManager::IsDoneClearRate() const { return IsFlag(kClearRate); }
void DataManager::DoneClearRate() {
  WriteInt(kClearRate, 1);
  WriteInt(kRateApp, 0);
}

bool DataManager::IsDoneClearData() const { return IsFlag(kClearData); }
void DataManager::DoneClearData() {
  if (engine::PreferenceStore* store = Store()) store->DeleteAll();
  // Written after the wipe, which would otherwise remove the mark and let the switch run again at
  // the next start.
  WriteInt(kClearData, 1);
}

bool DataManager::IsDoneTutorial() const { return IsFlag(kDoneTutorial); }
void DataManager::SetDoneTutorial() { WriteInt(kDoneTutorial, 1); }

bool DataManager::IsRatedApp() const { return IsFlag(kRateApp); }
void DataManager::DoneRatedApp() { WriteInt(kRateApp, 1); }

bool DataManager::IsDoneSuggestApp(std::string_view name) const { return IsFlag(std::string(kSuggest) + std::string(name)); }
void DataManager::DoneSuggestApp(std::string_view name) { WriteInt(std::string(kSuggest) + std::string(name), 1); }

int DataManager::GetHighScore() const { return ReadInt(kHighScore); }
void DataManager::SetHighScore(int value) {
  // With nothing stored the high score reads as 0, so a first score is kept only when above 0.
  if (value > GetHighScore()) WriteInt(kHighScore, value);
}

int DataManager::GetNumPlay() const { return ReadInt(kNumPlay); }
void DataManager::SetNumPlay(int value) { WriteInt(kNumPlay, value); }
void DataManager::IncreaseNumPlay() { SetNumPlay(GetNumPlay() + 1); }

void DataManager::SetTimeShare() {
  if (engine::PreferenceStore* store = Store()) store->SetText(kShareTime, questions::LocalMoment::Text(GetWorld().GetWallClock().Now()));
}
void DataManager::SetTimeVideo() {
  if (engine::PreferenceStore* store = Store()) store->SetText(kVideoTime, questions::LocalMoment::Text(GetWorld().GetWallClock().Now()));
}

std::int64_t DataManager::GetTimeShare() const { return ReadMoment(kShareTime); }
std::int64_t DataManager::GetTimeVideo() const { return ReadMoment(kVideoTime); }

std::int64_t DataManager::ReadMoment(std::string_view key) const {
  const engine::PreferenceStore* store = Store();
  const std::string text = store ? store->GetText(key) : std::string();
  // -1 cannot be mistaken for a moment from LocalMoment: its top two bits are 11, where the local
  // form has 10.
  if (text.empty()) return -1;
  std::size_t used = 0;
  const long long value = std::stoll(text, &used);
  // stoll stops at the first character that is not part of the number: "123abc" uses 3 of 6
  // characters and is refused here.
  if (used != text.size()) throw std::invalid_argument("not a 64-bit moment: " + text);
  return value;
}
