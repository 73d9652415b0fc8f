/*
 * Runs a program from its command line to its exit status. Main parses the options and builds an
 * App, whose constructor opens the trace, makes the World, adds the services and registers the
 * script commands. Run then loads the script, starts SDL, the display, sound and UI, calls the
 * program's setup and enters the windowed or the headless loop. In both loops the script driver
 * acts before each World step and may set that step's length. A problem met during construction is
 * kept in `refusal`, which Run reports before it does anything else.
 */
#include "engine/app/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <csignal>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "engine/anim/AnimationSystem.h"
#include "engine/app/Display.h"
#include "engine/app/SceneDump.h"
#include "engine/audio/AudioServices.h"
#include "engine/core/Keyboard.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/Folders.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/io/WebClient.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Set by SIGINT or SIGTERM: the loop ends after the frame and the store is written.
std::atomic<bool> interrupted{false};

// Does no more than store a flag, since little else is allowed inside a signal handler. The loops
// test it at the top of each pass, so a frame under way is completed.
void OnSignal(int) { interrupted.store(true); }

// Like the other argument checks here, returns nothing when the arguments are good and the message
// to show when they are not. It reads args[0] without a size check, so it needs at least one
// argument.
std::optional<std::string> OnOff(const std::vector<std::string>& args) {
  if (args[0] == "on" || args[0] == "off") return std::nullopt;
  return "expected 'on' or 'off', got '" + args[0] + "'";
}

// The longest `wait` or `step`: one day of game time. A frame longer than that is
// a typing error, and its work (loops, timers) would hold the run for nothing.
constexpr double kLongestSeconds = 86400.0;

// Accepts 0 only where `zeroAllowed` says so: `wait 0` passes, `step 0` is refused. The upper
// limit itself is still accepted.
std::optional<std::string> Seconds(const std::string& text, bool zeroAllowed) {
  const std::optional<double> seconds = ScriptDriver::Number(text);
  if (seconds && (zeroAllowed ? *seconds >= 0 : *seconds > 0) && *seconds <= kLongestSeconds) return std::nullopt;
  return std::string("expected ") + (zeroAllowed ? "a number" : "a positive number") +
         " of seconds up to 86400, got '" + text + "'";
}

// The longest `clock` move: a hundred years. The wall clock keeps its moves in
// nanoseconds, which hold about 292 years; a longer jump is a typing error.
constexpr double kLongestClockShift = 3155760000.0;

// "+S" or "-S": seconds to move the wall clock by.
std::optional<double> ClockShift(const std::string& text) {
  // The sign is required, so that a bare "90" is refused rather than taken as a move forward.
  // "-90" gives -90, and a lone "+" is too short.
  if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  const std::optional<double> seconds = ScriptDriver::Number(text.substr(1));
  // The number after the sign must not be negative itself, which keeps a doubled sign from turning
  // the direction round.
  if (!seconds || *seconds < 0 || *seconds > kLongestClockShift) return std::nullopt;
  return text[0] == '-' ? -*seconds : *seconds;
}

std::optional<std::string> KnownKey(const std::vector<std::string>& args) {
  // Checks the name after KeyName, the same form in which the `key` command queues it.
  if (Keyboard::IsKnownKey(Keyboard::KeyName(args[0]))) return std::nullopt;
  return "unknown key '" + args[0] + "' (keys: a to z, 0 to 9, " + Keyboard::NamedKeys() + ")";
}

// Window titles and typed text reach the desktop in the user's character set; numbers
// keep the C locale, so that the files the program reads and writes stay the same.
void UseTheUsersCharacterSet() {
  // An empty name takes the locale from the environment. That fails when the named locale is not
  // installed, and the fallback still gives UTF-8.
  if (!std::setlocale(LC_CTYPE, "")) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Without a display SDL falls back to video drivers that show nothing.
void RefuseAnInvisibleWindow() {
  // SDL returns null when no video driver is running, and a std::string must not be built from
  // null.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy") return;
  throw std::runtime_error("no display to open the window on (video driver '" + driver +
                           "'); --headless runs without a display");
}

}  // namespace

// Returns 2 for a bad command line and 0 after help or version. These end before an App exists, so
// they create no folders and take no lock.
int App::Main(int argc, char** argv, const AppInfo& info, const Setup& setup, const Setup& addCommands) {
  UseTheUsersCharacterSet();
  auto parsed = AppOptions::Parse(argc, argv, info.switches, info.options);
  if (auto* problem = std::get_if<std::string>(&parsed)) {
    std::cerr << info.name << ": " << *problem << '\n';
    return 2;
  }
  AppOptions options = std::get<AppOptions>(std::move(parsed));
  if (options.help) {
    std::cout << info.usage;
    return 0;
  }
  if (options.version) {
    std::cout << info.name << ' ' << info.version << '\n';
    return 0;
  }
  // Installed before the App is built: a signal during the start is remembered, and the loop then
  // ends before its first frame.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  App app(info, std::move(options));
  return app.Run(setup, addCommands);
}

// The trace opens before the world is made. If it cannot be opened, the services are left out and
// the data folder stays untouched. The commands are registered even so, which does no harm because
// Run returns before a script is loaded.
App::App(AppInfo info, AppOptions options) : info(std::move(info)), options(std::move(options)) {
  // Without it the XDG defaults would be the shared XDG folders themselves.
  if (this->info.folderName.empty()) throw std::invalid_argument("the program names no folder of its own");
  OpenTrace();
  // A given seed makes the world's random draws repeatable; without one each run picks its own.
  world = std::make_unique<World>(this->options.seed.value_or(Random::RandomSeed()));
  if (!refusal) AddServices();
  AddDriverCommands();
}

// The world goes first, because its draw hook and UI layer work with the display, and the display
// goes before SDL is shut down beneath it. The trace is closed here while its file stream, a
// member, still exists. The data folder's lock is also a member, so it is held until the world and
// its preference store are gone.
App::~App() {
  world.reset();
  display.reset();
  if (sdlStarted) {
    IMG_Quit();
    SDL_Quit();
  }
  Trace::Close();
  Log::CloseFile();
}

void App::OpenTrace() {
  if (!options.trace) return;
  // "-" shares standard output with the `dump` command, so the two appear in one stream.
  if (*options.trace == "-") {
    Trace::Open(std::cout);
    return;
  }
  // A folder is never opened, so the stream stays closed and the start is refused below. An
  // existing file is emptied.
  if (!std::filesystem::is_directory(*options.trace)) traceFile.open(*options.trace, std::ios::trunc);
  if (traceFile.is_open()) {
    Trace::Open(traceFile);
  } else {
    refusal = Refusal{1, info.name + ": cannot write the trace to " + *options.trace};
  }
}

// Settles the folders, takes the lock, opens the log, reads the settings and then fills the world
// with services. The order matters: each step uses what the one before it set up. An early return
// leaves `refusal` set and the world without services.
void App::AddServices() {
  Folders folders = Folders::Defaults(info.folderName, info.assets);
  // A package folder from the command line wins over the one the program names.
  if (options.packageDir) {
    folders.SetPackage(*options.packageDir);
  } else if (!info.package.empty()) {
    folders.SetPackage(info.package);
  }
  if (options.dataDir) folders.SetData(*options.dataDir);
  if (options.cacheDir) folders.SetCache(*options.cacheDir);
  // Must come before the lock, whose file lies in the data folder.
  folders.CreateWritableFolders();
  // Taken before anything reads or writes the data folder; Run refuses a start without it.
  dataFolderLock = std::make_unique<DataFolderLock>(folders.Data() / (info.name + ".lock"));
  // Only a lock held elsewhere stops the start. One that cannot be used at all lets the program
  // run on with a warning, which waits until the log file is open so that it is recorded there.
  if (dataFolderLock->GetState() == DataFolderLock::State::Busy) {
    refusal = Refusal{1, info.title + " is already running with this data folder"};
    return;
  }
  // Errors reach the cache folder's log file whatever the log switch says.
  Log::OpenFile(folders.Cache() / (info.name + ".log"));
  if (dataFolderLock->GetState() == DataFolderLock::State::Unavailable) {
    Log::Warning("running without the data folder's lock: " + dataFolderLock->Problem());
  }
  std::variant<Settings, std::string> settings = options.settingsFile
                                                     ? Settings::Read(*options.settingsFile)
                                                     : Settings::Load(info.assets / "settings.json");
  if (const auto* problem = std::get_if<std::string>(&settings)) {
    // Status 2, as for a bad command line, since the user named this file.
    refusal = Refusal{2, info.name + ": cannot read the settings file " + *options.settingsFile + ": " + *problem};
    return;
  }

  World& w = *world;
  w.AddService(std::make_unique<Settings>(std::get<Settings>(std::move(settings))));
  auto& prefs = w.AddService(std::make_unique<PreferenceStore>(folders.Data() / "preferences.json"));
  auto& web = w.AddService(std::make_unique<WebClient>(folders.Package()));
  w.AddService(std::make_unique<Resources>(folders.Resources()));
  // Added last of these, because the move empties `folders` and the services above still take
  // their paths from it.
  w.AddService(std::make_unique<Folders>(std::move(folders)));
  // The hooks hold references to services the world owns, so they must not outlive those services.
  w.AddFrameHook(FramePhase::Input, [&web] { web.Pump(); });
  w.AddFrameHook(FramePhase::Flush, [&prefs] { prefs.Flush(); });
  // Value animation: sequences advance in the animation phase of every frame.
  AnimationSystem::Install(w);
}

// Never returns null, so callers use the result directly. The lookup happens when the command
// runs, which lets a script name an object created by an earlier frame. The exception passes out
// of the loop to Run, which turns it into the exit status.
GameObject* App::Target(const ScriptCommand& command) const {
  GameObject* target = world->Find(command.args[0]);
  if (!target) {
    throw ScriptError(ScriptError::kNoSuchObject,
                      ScriptDriver::Where(command) + "no active object named '" + command.args[0] + "'");
  }
  return target;
}

// Each command has its argument counts, an optional check and an action. The actions read numbers
// without testing them again, so a check must refuse whatever its action cannot convert. An action
// returns a Pause: a count of frames, a game time to wait for and a length for the step, in that
// order. An empty Pause asks for none of these.
void App::AddDriverCommands() {
  using Pause = ScriptDriver::Pause;
  const auto pointer = [this](PointerEvent::Kind kind, Vector2 at) { world->GetPointer().Queue({kind, at}); };

  driver.AddCommand("wait", {1, 1, [](const std::vector<std::string>& args) { return Seconds(args[0], true); },
                             [this](const ScriptCommand& c) {
                               // The wait is stored as a point in game time, not as a length:
                               // `wait 2` at time 5 holds the script until 7.
                               return Pause{0, world->GetTime().time + *ScriptDriver::Number(c.args[0]), {}};
                             }});
  driver.AddCommand("frame", {0, 1,
                              [](const std::vector<std::string>& args) -> std::optional<std::string> {
                                if (args.empty()) return std::nullopt;
                                const auto n = ScriptDriver::WholeNumber(args[0]);
                                if (n && *n >= 0) return std::nullopt;
                                return "expected a number of frames, got '" + args[0] + "'";
                              },
                              [](const ScriptCommand& c) {
                                // Without a number it waits for one frame.
                                return Pause{c.args.empty() ? 1 : *ScriptDriver::WholeNumber(c.args[0]), {}, {}};
                              }});
  driver.AddCommand("step", {1, 1, [](const std::vector<std::string>& args) { return Seconds(args[0], false); },
                             [](const ScriptCommand& c) { return Pause{0, {}, *ScriptDriver::Number(c.args[0])}; }});
  driver.AddCommand("click", {1, 1, nullptr, [this, pointer](const ScriptCommand& c) {
                                // The centre is found once, so that press and release fall on the
                                // same point even though both are only queued here.
                                const Vector2 at = world->GetPointer().CentreOf(*Target(c));
                                pointer(PointerEvent::Kind::Down, at);
                                pointer(PointerEvent::Kind::Up, at);
                                return Pause{};
                              }});
  driver.AddCommand("down", {1, 1, nullptr, [this, pointer](const ScriptCommand& c) {
                               // Leaves the pointer pressed until an `up` follows.
                               pointer(PointerEvent::Kind::Down, world->GetPointer().CentreOf(*Target(c)));
                               return Pause{};
                             }});
  driver.AddCommand("up", {0, 0, nullptr, [this, pointer](const ScriptCommand&) {
                             // Releases where the pointer last was, so after a `drag` the release
                             // falls on the point dragged to.
                             pointer(PointerEvent::Kind::Up, world->GetPointer().LastPosition());
                             return Pause{};
                           }});
  driver.AddCommand("drag", {3, 3,
                             [](const std::vector<std::string>& args) -> std::optional<std::string> {
                               if (ScriptDriver::Number(args[1]) && ScriptDriver::Number(args[2])) return std::nullopt;
                               return "expected a canvas point X Y";
                             },
                             [this, pointer](const ScriptCommand& c) {
                               // Presses on the object and moves to the point, but does not
                               // release; a script ends the drag with `up`.
                               pointer(PointerEvent::Kind::Down, world->GetPointer().CentreOf(*Target(c)));
                               const Vector2 to{static_cast<float>(*ScriptDriver::Number(c.args[1])),
                                                static_cast<float>(*ScriptDriver::Number(c.args[2]))};
                               pointer(PointerEvent::Kind::Move, to);
                               return Pause{};
                             }});
  driver.AddCommand("key", {1, 1, KnownKey, [this](const ScriptCommand& c) {
                              // Down and up are queued together, so the key is not held from one
                              // script line to the next.
                              world->GetKeyboard().QueueKeyDown(Keyboard::KeyName(c.args[0]));
                              world->GetKeyboard().QueueKeyUp(Keyboard::KeyName(c.args[0]));
                              return Pause{};
                            }});
  driver.AddCommand("type", {1, 64, nullptr, [this](const ScriptCommand& c) {
                              std::string text;
                              // The words were split on the way in and are joined with single
                              // spaces: "new" and "game" become "new game".
                              for (const std::string& word : c.args) text += (text.empty() ? "" : " ") + word;
                              if (auto* ui = world->GetService<UiSystem>()) ui->QueueTextInput(std::move(text));
                              return Pause{};
                            }});
  driver.AddCommand("focus", {1, 1, OnOff, [this](const ScriptCommand& c) {
                                world->SendApplicationFocus(c.args[0] == "on");
                                return Pause{};
                              }});
  driver.AddCommand("pause", {1, 1, OnOff, [this](const ScriptCommand& c) {
                                world->SendApplicationPause(c.args[0] == "on");
                                return Pause{};
                              }});
  driver.AddCommand("net", {1, 1, OnOff, [this](const ScriptCommand& c) {
                              // Used without a null check: AddServices adds the web client, and
                              // Run refuses to go on when it returned early.
                              world->GetService<WebClient>()->SetNetworkReachable(c.args[0] == "on");
                              return Pause{};
                            }});
  driver.AddCommand("clock", {1, 1,
                              [](const std::vector<std::string>& args) -> std::optional<std::string> {
                                if (ClockShift(args[0])) return std::nullopt;
                                return "expected '+S' or '-S' seconds up to 3155760000 (a hundred years), got '" + args[0] + "'";
                              },
                              [this](const ScriptCommand& c) {
                                const std::chrono::duration<double> by(*ClockShift(c.args[0]));
                                // The limit checked above keeps this conversion in range:
                                // 3155760000 seconds are about 3.16e18 nanoseconds, and a signed
                                // 64-bit count holds about 9.22e18.
                                world->GetWallClock().Advance(std::chrono::duration_cast<std::chrono::nanoseconds>(by));
                                return Pause{};
                              }});
  driver.AddCommand("dump", {0, 0, nullptr, [this](const ScriptCommand&) {
                               SceneDump::Write(*world, std::cout);
                               // Lets a program reading through a pipe see the dump now, not when
                               // the buffer fills.
                               std::cout.flush();
                               return Pause{};
                             }});
  driver.AddCommand("screenshot", {1, 1, nullptr, [this](const ScriptCommand& c) {
                                     if (!display) return Pause{};
                                     display->RequestScreenshot(c.args[0]);
                                     // The picture is taken by a later draw, so the command is
                                     // kept for CheckScreenshot to name its place in the script if
                                     // that fails.
                                     screenshotCommand = c;
                                     return Pause{};
                                   }});
  driver.AddCommand("quit", {0, 0, nullptr, [this](const ScriptCommand&) {
                               RequestQuit();
                               return Pause{};
                             }});
}

void App::LoadScript() {
  if (!options.script) return;
  if (*options.script == "-") {
    driver.Load(std::cin);
    return;
  }
  const std::string cannotRead = "cannot read the script " + *options.script;
  // Tested first, because on some platforms a folder opens like a file and fails only when read.
  if (std::filesystem::is_directory(*options.script)) throw ScriptError(ScriptError::kBadLine, cannotRead + ": it is a folder");
  std::ifstream in(*options.script);
  if (!in) throw ScriptError(ScriptError::kBadLine, cannotRead);
  driver.Load(in);
  // Catches a read error part way through, which would otherwise pass for the end of a shorter
  // script.
  if (in.bad()) throw ScriptError(ScriptError::kBadLine, cannotRead);
}

// Returns the exit status and lets no standard exception out. What depends on something else is
// started after it: the display after SDL, the UI after the display's draw hook, and the program's
// setup once all of them are there to use.
int App::Run(const Setup& setup, const Setup& addCommands) {
  if (refusal) {
    std::cerr << refusal->message << '\n';
    return refusal->status;
  }
  try {
    // Comes before the script is loaded, so that its lines can use the program's own commands.
    // Both come before SDL, so a script that cannot be read opens no window.
    if (addCommands) addCommands(*this);
    LoadScript();
    const bool windowed = !options.headless;
    // Headless starts SDL without its video part and so needs no display.
    if (SDL_Init(windowed ? SDL_INIT_VIDEO : 0) != 0) {
      throw std::runtime_error(windowed ? std::string("no usable video driver (") + SDL_GetError() +
                                              "); --headless runs without a display"
                                        : std::string(SDL_GetError()));
    }
    // Set only after success, and before the checks that may throw, so that the destructor shuts
    // SDL down exactly when it was started.
    sdlStarted = true;
    if (windowed) RefuseAnInvisibleWindow();
    IMG_Init(IMG_INIT_PNG);
    display = std::make_unique<Display>(windowed ? Display::Mode::Window : Display::Mode::OffScreen,
                                        world->GetScreen(), world->GetTime().vSyncCount > 0, info.title);
    world->AddFrameHook(FramePhase::Draw, [this] { display->DrawFrame(); });
    if (windowed && !info.icon.empty()) {
      display->SetIcon((world->GetService<Folders>()->Resources() / (info.icon + ".png")).string());
    }

    // Sound: the device in the window; headless and --mute keep game time silently.
    AudioServices::Install(*world, world->GetService<Folders>()->Resources(),
                           windowed && !options.mute ? AudioOutput::Device : AudioOutput::Silent);

    // UI: canvases over the world sprites, pointer input, typed text.
    UiSystem& ui = UiSystem::Install(*world, world->GetService<Folders>()->Resources());
    display->AddLayer([&ui](SDL_Renderer& renderer) { ui.Draw(renderer); });
    // Runs before the first frame, with the services, display, sound and UI in place.
    if (setup) setup(*this);
    if (windowed) {
      RunWindowed();
    } else {
      RunHeadless();
    }
    // A screenshot asked for by the script's last lines gets the frame that ended the run.
    if (display->HasPendingScreenshot()) {
      display->DrawFrame();
      CheckScreenshot();
    }
    // Output errors may show only when the buffer is written out, so a run whose trace was lost
    // ends with status 1 instead of the usual one.
    if (options.trace && !Trace::Flush()) throw std::runtime_error("cannot write the trace to " + *options.trace);
    return exitStatus;
  } catch (const ScriptError& error) {
    // Handled apart from other exceptions because a script error carries its own exit status.
    std::cerr << info.name << ": " << error.what() << '\n';
    return error.Status();
  } catch (const std::exception& error) {
    std::cerr << info.name << ": " << error.what() << '\n';
    return 1;
  }
}

bool App::TimeIsUp() const {
  // The small allowance absorbs rounding in the summed steps: ten steps of 0.1 add up to
  // 0.9999999999999999, which must count as 1 second.
  return options.seconds && world->GetTime().time + kTimeEpsilon >= *options.seconds;
}

// Steps the world as fast as it can, with no sleep between frames. With a time limit it runs to
// that limit even if the script ends sooner; with only a script it ends with the script; with
// neither it runs until a quit or a signal.
void App::RunHeadless() {
  const bool runsForever = !options.script && !options.seconds;
  while (!quitRequested && !interrupted.load()) {
    const std::optional<double> step = driver.BeforeFrame(world->GetTime().time);
    // Tested again because the driver may just have run `quit`, and no further frame should follow
    // it.
    if (quitRequested || TimeIsUp()) break;
    if (driver.Finished() && !options.seconds && !runsForever) break;
    // A fixed step, unless the script sets one, keeps game time independent of the machine's
    // speed.
    world->Step(step.value_or(kHeadlessStep));
    CheckScreenshot();
  }
}

// Called after each step, since the draw hook runs within it. A failed picture ends the run
// through Run's handler rather than going unnoticed.
void App::CheckScreenshot() {
  const std::optional<std::string> failure = display->TakeScreenshotFailure();
  if (!failure) return;
  // The place is left out when no script command asked for the picture.
  const std::string where = screenshotCommand ? ScriptDriver::Where(*screenshotCommand) : std::string();
  throw ScriptError(ScriptError::kFailed, where + "screenshot: " + *failure);
}

// Paces frames by the real clock. The end of the script does not end this loop: the window stays
// until it is closed, a quit is asked for or a signal arrives.
void App::RunWindowed() {
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!quitRequested && !interrupted.load()) {
    if (!PollWindowEvents()) break;
    const std::optional<double> step = driver.BeforeFrame(world->GetTime().time);
    if (quitRequested) break;
    // Measured from one frame's start to the next, so drawing and sleeping count towards the next
    // step. After a stall of 2 seconds the game moves on by a third of a second.
    const Uint64 now = SDL_GetPerformanceCounter();
    // A stalled frame (a dragged window, a debugger) must not leap the game clock.
    const double elapsed = std::min(static_cast<double>(now - last) / frequency, 1.0 / 3.0);
    last = now;
    world->Step(step.value_or(elapsed));
    CheckScreenshot();
    // Falls back to 60 frames a second when no positive target is set.
    const int fps = world->GetTime().targetFrameRate > 0 ? world->GetTime().targetFrameRate : 60;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
    // Sleeps for what is left of the frame, cut to whole milliseconds so as not to ask for too
    // much: at 60 frames a second with 5 ms spent, 11.67 ms remain and 11 are slept. A rest of 1
    // ms or less is skipped.
    if (const double rest = 1.0 / fps - spent; rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
  }
}

// Empties SDL's queue into the world's own input queues before the frame. Returns false as soon as
// the window is to close, leaving later events unread.
bool App::PollWindowEvents() {
  Screen& screen = world->GetScreen();
  Pointer& pointer = world->GetPointer();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED: display->OnResized(event.window.data1, event.window.data2); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: world->SendApplicationFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: world->SendApplicationFocus(false); break;
          case SDL_WINDOWEVENT_MINIMIZED: world->SendApplicationPause(true); break;
          case SDL_WINDOWEVENT_RESTORED: world->SendApplicationPause(false); break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Other buttons are ignored, so the pointer follows a single button just as the script's
        // `down` and `up` do.
        if (event.button.button != SDL_BUTTON_LEFT) break;
        // SDL reports window pixels, while the pointer queue takes canvas points, as the script
        // commands do.
        pointer.Queue({event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                       screen.WindowToCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)})});
        break;
      case SDL_MOUSEMOTION:
        pointer.Queue({PointerEvent::Kind::Move,
                       screen.WindowToCanvas({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)})});
        break;
      case SDL_KEYDOWN:
        // The repeats sent while a key is held are dropped, so one press queues one key down.
        if (event.key.repeat) break;
        // F11 belongs to the window: full screen and back.
        if (event.key.keysym.sym == SDLK_F11) {
          display->ToggleFullscreen();
          break;
        }
        // Goes through the same naming as the script's `key`, and keys without a known name are
        // left out.
        if (const std::string key = Keyboard::KeyName(SDL_GetKeyName(event.key.keysym.sym)); Keyboard::IsKnownKey(key))
          world->GetKeyboard().QueueKeyDown(key);
        break;
      case SDL_TEXTINPUT:
        // Text comes as its own event, with layout and shift already applied, so it is not put
        // together from key presses.
        if (auto* ui = world->GetService<UiSystem>()) ui->QueueTextInput(event.text.text);
        break;
      case SDL_KEYUP:
        if (const std::string key = Keyboard::KeyName(SDL_GetKeyName(event.key.keysym.sym)); Keyboard::IsKnownKey(key))
          world->GetKeyboard().QueueKeyUp(key);
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace engine
