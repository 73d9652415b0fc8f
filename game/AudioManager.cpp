/*
 * Plays the game's sounds and its music rotation on two channels, and keeps their on and off
 * switches in the preferences. A sound request finds its clip in a catalogue loaded at
 * initialisation, then plays it through the kit's main-thread queue. Music runs as a looping
 * sequence tagged with the music channel: a random track, a fade, a silence. Volume doubles as the
 * mute state, so advertisements lower it without saving and the stored switches bring it back. The
 * rotation and the bus listeners begin only when the manager has both started and been
 * initialised, in either order.
 */
#include "game/AudioManager.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClips.h"
#include "engine/io/PreferenceStore.h"
#include "kit/core/SListenerManager.h"
#include "kit/core/SLogger.h"
#include "kit/manager/SManager.h"

namespace {

using engine::SharedClip;
using Pelikit::SListenType;

// Each key holds a float, 0 for muted and 1 for on; StoredSwitch reads a missing one as 1.
constexpr std::string_view kSoundKey = "PLAY_PREF_SOUND";
constexpr std::string_view kMusicKey = "PLAY_PREF_MUSIC";
constexpr std::string_view kMusicPrefix = "Audios/music_";
// Tracks are numbered from 1, so the paths run from Audios/music_1 to Audios/music_3.
constexpr std::int32_t kMusicTracks = 3;

// One pass of the rotation: a track, its fade, then silence.
constexpr double kTrackSeconds = 30.0;
// The fade follows the 30 seconds instead of lying within them: a track plays for 35, and a whole
// pass takes 30 + 5 + 5 = 40 seconds.
constexpr double kFadeSeconds = 5.0;
constexpr double kSilenceSeconds = 5.0;

struct SingleClip {
  SoundGame sound;
  std::string_view path;
};

// Each entry fills the slot of singleClips at its sound's enum value. Sounds made of several clips
// are loaded as series in LoadAudioResrouces.
constexpr auto kSingleClips = std::to_array<SingleClip>({
    {SoundGame::Sound_Button, "Audios/sound_clickbutton"},
    {SoundGame::Sound_GetReward, "Audio/sound_getreward"},
    {SoundGame::Sound_Rule, "Audios/sound_rule"},
    {SoundGame::Sound_HelpGuest, "Audios/sound_helpguest"},
    {SoundGame::Sound_Help_Audience, "Audios/sound_help_audience"},
    {SoundGame::Sound_HelpFilter, "Audios/sound_helpfilter"},
    {SoundGame::Sound_Play, "Audios/sound_play"},
    {SoundGame::Sound_Over, "Audios/sound_over"},
    {SoundGame::Sound_OutOfTime, "Audios/sound_out_of_time"},
    {SoundGame::Sound_Important, "Audios/sound_important"},
    {SoundGame::Sound_Call, "Audios/sound_call"},
    {SoundGame::Sound_Help_Call, "Audios/sound_help_call"},
    {SoundGame::Sound_Win, "Audios/sound_win"},
    {SoundGame::Sound_Phone_Beep, "Audios/sound_phone_beep"},
    {SoundGame::Sound_Reset, "Audios/sound_reset"},
    {SoundGame::Sound_Menu, "Audios/sound_menu"},
    {SoundGame::Sound_TuVan, "Audios/sound_tuvan"},
    {SoundGame::Sound_TuVan_Start, "Audios/sound_tuvan_start"},
    {SoundGame::Sound_Failed_Reward, "Audios/sound_failed_reward"},
    {SoundGame::Sound_Success_Reward, "Audios/sound_success_reward"},
    {SoundGame::Sound_Ready, "Audios/sound_ready"},
});

// The position is the answer index, 0 for a up to 3 for d, so this order decides which clip an
// index plays.
constexpr std::array<std::string_view, 4> kLetters = {"a", "b", "c", "d"};

// Sounds whose caller chooses the clip by index. Sound_GiveAnswer has several clips too but is
// left out, because GetSound draws one of them at random.
bool IsIndexed(SoundGame sound) {
  switch (sound) {
    case SoundGame::Sound_EndAnwser:
    case SoundGame::Sound_LoseAnwser:
    case SoundGame::Sound_TrueAnwser:
    case SoundGame::Sound_Ques:
    case SoundGame::Sound_TuVan_DapAn:
      return true;
    default:
      return false;
  }
}

// The fade of one pass only ever lowers the volume, from wherever it stands when the
// pass fades: a looping sequence keeps a tween's start value from its first pass, and
// a channel muted since must stay silent rather than come back for the fade.
engine::Tween FadeOut(engine::SoundPlayer& music) {
  // The level runs from 1 to 0 and each step takes the smaller of level and present volume: at
  // level 0.6 a channel at 1 goes down to 0.6, while one at 0 stays there.
  return engine::Tween::Float(
      &music, [] { return 1.0f; }, [&music](float level) { music.SetVolume(std::min(music.Volume(), level)); }, 0.0f,
      kFadeSeconds);
}

}  // namespace

// Sound ---------------------------------------------------------------------------

void AudioManager::PlaySound(SoundGame sound, std::int32_t index) {
  if (std::this_thread::get_id() != mainThread) {
    // The catalogue and the random source belong to the main thread: look up there,
    // in the drain that plays, so the sound starts when a main-thread request would.
    RunOnMainThread([self = engine::Ref<AudioManager>(this), sound, index] {
      if (!self) return;
      const SharedClip clip = self->FindOrReload(sound, index);
      if (engine::SoundPlayer* channel = self->SoundAudioSource(); clip && channel) channel->PlayOneShot(clip);
    });
    return;
  }
  // On the main thread the clip is looked up at once; only the playing goes through the queue.
  if (SharedClip clip = FindOrReload(sound, index)) PlaySound(std::move(clip));
}

void AudioManager::PlaySound(SharedClip clip) {
  if (!clip) return;
  // The channel is tested when the action runs, as it may have gone since the request.
  RunOnMainThread([channel = soundAudioSource, clip = std::move(clip)] {
    if (channel) channel->PlayOneShot(clip);
  });
}

// A miss reloads the whole catalogue but still returns null, so this request stays silent and only
// a later one can profit from the reload. An index out of range counts as a miss too.
SharedClip AudioManager::FindOrReload(SoundGame sound, std::int32_t index) {
  SharedClip clip = GetSound(sound, index);
  if (clip) return clip;
  Pelikit::SLogger::Log(Pelikit::Channel::Pelikit, SoundGameName(sound) + " not found !!!");
  LoadAudioResrouces();
  return nullptr;
}

void AudioManager::RunOnMainThread(std::function<void()> action) {
  // Without a kit manager the action is dropped, and the sound or track it would have started is
  // not played.
  if (Pelikit::SManager* kit = Pelikit::SManager::Instance()) kit->RunOnMainThread({this, std::move(action)});
}

void AudioManager::StopAllSounds() {
  if (engine::SoundPlayer* channel = SoundAudioSource()) channel->Stop();
}

void AudioManager::PauseSounds(bool isPause) {
  engine::SoundPlayer* channel = SoundAudioSource();
  if (!channel) return;
  if (isPause) {
    channel->Pause();
  } else {
    channel->Resume();
  }
}

// Acts on the channel alone; the rotation's sequence is not paused with it.
void AudioManager::PauseMusic(bool isPause) {
  engine::SoundPlayer* channel = MusicdAudioSource();
  if (!channel) return;
  if (isPause) {
    channel->Pause();
  } else {
    channel->Resume();
  }
}

void AudioManager::PauseAll(bool isPause) {
  PauseSounds(isPause);
  PauseMusic(isPause);
}

bool AudioManager::IsSoundMuted() const {
  const engine::SoundPlayer* channel = SoundAudioSource();
  // A missing channel counts as muted. The volume is read rather than the stored switch, so the
  // silence during an advertisement counts as well.
  return !channel || channel->Volume() == 0.0f;
}

bool AudioManager::IsMusicMuted() const {
  const engine::SoundPlayer* channel = MusicdAudioSource();
  return !channel || channel->Volume() == 0.0f;
}

bool AudioManager::IsMuted() const { return IsSoundMuted() || IsMusicMuted(); }

void AudioManager::MuteSound(bool isSave) { SetSwitch(SoundAudioSource(), kSoundKey, 0.0f, isSave); }

void AudioManager::UnmuteSound(bool isSave) { SetSwitch(SoundAudioSource(), kSoundKey, 1.0f, isSave); }

void AudioManager::MuteMusic(bool isSave) { SetSwitch(MusicdAudioSource(), kMusicKey, 0.0f, isSave); }

void AudioManager::UnmuteMusic(bool isSave) { SetSwitch(MusicdAudioSource(), kMusicKey, 1.0f, isSave); }

void AudioManager::Mute() {
  MuteSound(true);
  MuteMusic(true);
}

void AudioManager::Unmute() {
  UnmuteSound(true);
  UnmuteMusic(true);
}

void AudioManager::SwitchSoundState() { IsSoundMuted() ? UnmuteSound(true) : MuteSound(true); }

void AudioManager::SwitchMusicState() { IsMusicMuted() ? UnmuteMusic(true) : MuteMusic(true); }

// One muted channel is enough for IsMuted, so with sound on and music off this turns both on.
void AudioManager::SwitchState() { IsMuted() ? Unmute() : Mute(); }

// The volume changes even when nothing is saved. An unsaved change leaves the stored switch as it
// was, which is what lets RestoreVolumes undo it.
void AudioManager::SetSwitch(engine::SoundPlayer* channel, std::string_view key, float volume, bool isSave) {
  if (channel) channel->SetVolume(volume);
  if (!isSave) return;
  engine::PreferenceStore* store = GetWorld().GetService<engine::PreferenceStore>();
  if (!store) return;
  store->SetFloat(key, volume);
  store->Save();
}

float AudioManager::StoredSwitch(std::string_view key) const {
  const engine::PreferenceStore* store = GetWorld().GetService<engine::PreferenceStore>();
  // With no store, or no value under the key, the channel counts as on.
  return store ? store->GetFloat(key, 1.0f) : 1.0f;
}

// Goes back to the player's saved choice, not to full volume: a channel the player had muted stays
// at 0 after an advertisement.
void AudioManager::RestoreVolumes() {
  if (engine::SoundPlayer* music = MusicdAudioSource()) music->SetVolume(StoredSwitch(kMusicKey));
  if (engine::SoundPlayer* sound = SoundAudioSource()) sound->SetVolume(StoredSwitch(kSoundKey));
}

// Music ---------------------------------------------------------------------------

void AudioManager::PlayMusicSequence() {
  engine::SoundPlayer* music = MusicdAudioSource();
  if (!music) return;
  engine::AnimationSystem& animation = engine::AnimationSystem::Of(GetWorld());
  // The tag comes from the music channel, not from this manager; StopAllMusics builds the same one
  // to end the rotation.
  std::string tag = engine::AnimationSystem::TagOf(*music);
  // Ends a rotation already running, so that two never drive the channel at once.
  animation.KillByTag(tag);
  animation.CreateSequence()
      .SetId(std::move(tag))
      .SetTarget(this)
      .SetLoops(-1)
      .AppendCallback(this, [this] { PlayMusic(); })
      .AppendInterval(kTrackSeconds)
      .Append(FadeOut(*music))
      .AppendCallback(this, &AudioManager::StopMusic)
      .AppendInterval(kSilenceSeconds);
}

void AudioManager::PlayMusic() {
  // The list works as a bag: each track is drawn once before it is filled again. The last track of
  // one round can still be the first of the next.
  if (musicIdxs.empty()) {
    for (std::int32_t track = 1; track <= kMusicTracks; ++track) musicIdxs.push_back(track);
  }
  // Undoes the previous pass's fade, and keeps a muted channel muted.
  if (engine::SoundPlayer* music = MusicdAudioSource()) music->SetVolume(StoredSwitch(kMusicKey));
  // The upper bound is exclusive, so the draw is always a valid position in the list.
  const int position = GetWorld().GetRandom().Range(0, static_cast<int>(musicIdxs.size()));
  const std::int32_t track = musicIdxs[static_cast<std::size_t>(position)];
  // Taken out before loading, so a track whose clip is missing uses up its turn; that pass then
  // starts no clip.
  musicIdxs.erase(musicIdxs.begin() + position);
  engine::AudioClips* clips = GetWorld().GetService<engine::AudioClips>();
  if (SharedClip clip = clips ? clips->Load(std::string(kMusicPrefix) + std::to_string(track)) : nullptr) {
    PlayMusic(std::move(clip));
  }
}

void AudioManager::PlayMusic(SharedClip clip) {
  if (!clip) return;
  // Clip and playback are set in one queued action, so the channel does not start with the
  // previous track.
  RunOnMainThread([channel = musicdAudioSource, clip = std::move(clip)] {
    if (!channel) return;
    channel->SetClip(clip);
    channel->Play();
  });
}

// Leaves the sequence running, so the next pass starts another track. The rotation itself uses
// this before its silence.
void AudioManager::StopMusic() {
  if (engine::SoundPlayer* music = MusicdAudioSource()) music->Stop();
}

void AudioManager::StopAllMusics() {
  engine::SoundPlayer* music = MusicdAudioSource();
  if (!music) return;
  // The sequence is killed before the channel stops; otherwise its next pass would start the music
  // again.
  engine::AnimationSystem::Of(GetWorld()).KillByTag(engine::AnimationSystem::TagOf(*music));
  music->Stop();
}

void AudioManager::StopAll() {
  StopAllMusics();
  StopAllSounds();
}

// Resources -----------------------------------------------------------------------

SharedClip AudioManager::LoadClip(std::string_view resourcePath) const {
  engine::World& world = GetWorld();
  engine::AudioClips* clips = world.GetService<engine::AudioClips>();
  // Null for a missing service or clip. Callers store that null in the clip's place instead of
  // skipping it.
  SharedClip clip = clips ? clips->Load(resourcePath) : nullptr;
  // Decoded now, so that no sound of the catalogue decodes on the frame it first plays.
  if (clip) engine::AudioBackend::Of(world).Preload(*clip);
  return clip;
}

void AudioManager::LoadAudioResrouces() {
  // Writes into fixed slots, so loading again replaces clips and adds none.
  for (const SingleClip& entry : kSingleClips)
    singleClips[static_cast<std::size_t>(entry.sound)] = LoadClip(entry.path);

  // Clears the list first, so a reload does not append to it. A clip that fails to load still
  // takes its place as null, which keeps the later indexes in line with their suffixes.
  const auto loadSeries = [this](std::vector<SharedClip>& list, std::string_view prefix, auto suffixes) {
    list.clear();
    for (const auto& suffix : suffixes) list.push_back(LoadClip(std::string(prefix) + std::string(suffix)));
  };
  loadSeries(sound_giveanswer, "Audios/sound_giveanswer_", std::array<std::string_view, 3>{"1", "2", "3"});
  loadSeries(sound_loseanswer, "Audios/sound_loseanswer_", kLetters);
  loadSeries(sound_endanswer, "Audios/sound_endanswer_", kLetters);
  loadSeries(sound_trueanswer, "Audios/sound_trueanswer_", kLetters);
  loadSeries(sound_advisory, "Audios/sound_tuvan_dapan", kLetters);
  std::vector<std::string> questions;
  // Numbers start at 1 but indexes at 0: index 0 plays sound_ques1 and index 14 plays
  // sound_ques15.
  for (int number = 1; number <= 15; ++number) questions.push_back(std::to_string(number));
  loadSeries(sound_ques, "Audios/sound_ques", questions);
}

// Returns a view into the manager's own lists, with nothing copied. LoadAudioResrouces rebuilds
// those lists, so a view must not be kept across a reload.
std::span<const SharedClip> AudioManager::Clips(SoundGame sound) const {
  switch (sound) {
    case SoundGame::Sound_GiveAnswer:
      return sound_giveanswer;
    case SoundGame::Sound_EndAnwser:
      return sound_endanswer;
    case SoundGame::Sound_LoseAnwser:
      return sound_loseanswer;
    case SoundGame::Sound_TrueAnwser:
      return sound_trueanswer;
    case SoundGame::Sound_Ques:
      return sound_ques;
    case SoundGame::Sound_TuVan_DapAn:
      return sound_advisory;
    case SoundGame::Sound_Unbox_Reward:
      return {};
    default:
      // A value outside the enum has no slot, so it is turned away before it can index
      // singleClips.
      if (!IsSoundGame(sound)) return {};
      return {&singleClips[static_cast<std::size_t>(sound)], 1};
  }
}

SharedClip AudioManager::GetSound(SoundGame sound, std::int32_t index) {
  const std::span<const SharedClip> places = Clips(sound);
  // An empty view means the sound has no place in the catalogue; a place can also exist and hold
  // null. Callers see null in both cases.
  if (places.empty()) return nullptr;
  if (sound == SoundGame::Sound_GiveAnswer) {
    return places[static_cast<std::size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(places.size())))];
  }
  // For a sound with one clip the index is ignored, whatever its value.
  if (!IsIndexed(sound)) return places.front();
  // The sign is tested first, because a negative index cast to size_t would become a huge number.
  // For the lettered series 3 is the last valid index, and 4 gives null.
  if (index < 0 || static_cast<std::size_t>(index) >= places.size()) return nullptr;
  return places[static_cast<std::size_t>(index)];
}

// Advertisements ------------------------------------------------------------------

void AudioManager::OnListen_AdsInterShowing(const Pelikit::SPayload&) {
  // Passing false keeps the silence out of the preferences, so the saved switches still hold the
  // player's choice when the advertisement closes.
  MuteMusic(false);
  MuteSound(false);
}

void AudioManager::OnListen_AdsInterClose(const Pelikit::SPayload&) { RestoreVolumes(); }

void AudioManager::OnListen_AdsRewardShowing(const Pelikit::SPayload&) {
  MuteMusic(false);
  MuteSound(false);
}

void AudioManager::OnListen_AdsRewardClose(const Pelikit::SPayload&) { RestoreVolumes(); }

// Lifecycle -----------------------------------------------------------------------

void AudioManager::OnInited() {
  engine::GameObject& object = GetGameObject();
  // A channel already set is kept as it is; only a missing one is made and given its stored
  // volume.
  if (!musicdAudioSource) {
    engine::SoundPlayer* music = object.AddComponent<engine::SoundPlayer>();
    music->SetChannel("music");
    music->SetLoop(true);
    // Streamed, so that starting a track does not decode it on the frame.
    music->SetRoute(engine::PlaybackRoute::Music);
    music->SetVolume(StoredSwitch(kMusicKey));
    musicdAudioSource = music;
  }
  if (!soundAudioSource) {
    engine::SoundPlayer* sound = object.AddComponent<engine::SoundPlayer>();
    sound->SetChannel("sound");
    sound->SetVolume(StoredSwitch(kSoundKey));
    soundAudioSource = sound;
  }
  const engine::PreferenceStore* store = GetWorld().GetService<engine::PreferenceStore>();
  // The sound key alone tells whether switches were ever saved. Without it both are turned on and
  // written, so later starts find them.
  if (store && !store->HasKey(kSoundKey)) {
    UnmuteSound(true);
    UnmuteMusic(true);
  }
  LoadAudioResrouces();
  // A manager made by Instance starts before anyone initialises it: begin now instead.
  if (HasStarted()) BeginPlaying();
}

void AudioManager::Start() {
  // When the start comes before initialisation nothing begins here, and OnInited does it later.
  if (IsInited()) BeginPlaying();
}

void AudioManager::BeginPlaying() {
  // Both OnInited and Start can lead here; the flag keeps the listeners from being registered
  // twice and the rotation from being restarted.
  if (begun) return;
  begun = true;
  if (Pelikit::SListenerManager::HasInstance()) {
    Pelikit::SListenerManager* bus = Pelikit::SListenerManager::Instance();
    bus->Register(SListenType::ADS_INTERSITITIAL_SHOW, {this, &AudioManager::OnListen_AdsInterShowing});
    bus->Register(SListenType::ADS_INTERSITITIAL_CLOSE, {this, &AudioManager::OnListen_AdsInterClose});
    bus->Register(SListenType::ADS_VIDEO_SHOWING, {this, &AudioManager::OnListen_AdsRewardShowing});
    bus->Register(SListenType::ADS_VIDEO_CLOSED, {this, &AudioManager::OnListen_AdsRewardClose});
    // Remembered so that OnSingletonDestroy unregisters only what was registered here.
    listening = true;
  }
  PlayMusicSequence();
}

void AudioManager::OnSingletonDestroy() {
  // Only a bus we registered with is asked for: asking makes one when there is none.
  if (!listening || !Pelikit::SListenerManager::HasInstance()) return;
  Pelikit::SListenerManager* bus = Pelikit::SListenerManager::Instance();
  // The four pairs must match those in BeginPlaying; a listener added there needs its counterpart
  // here.
  bus->Unregister(SListenType::ADS_INTERSITITIAL_SHOW, {this, &AudioManager::OnListen_AdsInterShowing});
  bus->Unregister(SListenType::ADS_INTERSITITIAL_CLOSE, {this, &AudioManager::OnListen_AdsInterClose});
  bus->Unregister(SListenType::ADS_VIDEO_SHOWING, {this, &AudioManager::OnListen_AdsRewardShowing});
  bus->Unregister(SListenType::ADS_VIDEO_CLOSED, {this, &AudioManager::OnListen_AdsRewardClose});
  listening = false;
}
