#include "engine/app/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "engine/anim/AnimationSystem.h"
#include "engine/app/Display.h"
#include "engine/app/SceneDump.h"
#include "engine/audio/AudioServices.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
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

void OnSignal(int) { interrupted.store(true); }

std::optional<std::string> OnOff(const std::vector<std::string>& args) {
  if (args[0] == "on" || args[0] == "off") return std::nullopt;
  return "expected 'on' or 'off', got '" + args[0] + "'";
}

std::optional<std::string> NonNegativeSeconds(const std::vector<std::string>& args) {
  const std::optional<double> seconds = ScriptDriver::Number(args[0]);
  if (seconds && *seconds >= 0) return std::nullopt;
  return "expected a number of seconds, got '" + args[0] + "'";
}

std::string KeyName(std::string key) {
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

int App::Main(int argc, char** argv, const AppInfo& info, const Setup& setup, const Setup& addCommands) {
  auto parsed = AppOptions::Parse(argc, argv, info.switches);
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
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  App app(info, std::move(options));
  return app.Run(setup, addCommands);
}

App::App(AppInfo info, AppOptions options) : info(std::move(info)), options(std::move(options)) {
  // Without it the XDG defaults would be the shared XDG folders themselves.
  if (this->info.folderName.empty()) throw std::invalid_argument("the program names no folder of its own");
  OpenTrace();
  world = std::make_unique<World>(this->options.seed.value_or(Random::RandomSeed()));
  AddServices();
  AddDriverCommands();
}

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
  if (*options.trace == "-") {
    Trace::Open(std::cout);
    return;
  }
  traceFile.open(*options.trace, std::ios::trunc);
  if (traceFile) {
    Trace::Open(traceFile);
  } else {
    std::cerr << info.name << ": cannot write the trace to " << *options.trace << '\n';
  }
}

void App::AddServices() {
  Folders folders = Folders::Defaults(info.folderName, info.assets);
  if (options.packageDir) {
    folders.SetPackage(*options.packageDir);
  } else if (!info.package.empty()) {
    folders.SetPackage(info.package);
  }
  if (options.dataDir) folders.SetData(*options.dataDir);
  if (options.cacheDir) folders.SetCache(*options.cacheDir);
  folders.CreateWritableFolders();
  // Errors reach the cache folder's log file whatever the log switch says.
  Log::OpenFile(folders.Cache() / (info.name + ".log"));
  const std::filesystem::path settingsFile =
      options.settingsFile ? std::filesystem::path(*options.settingsFile) : info.assets / "settings.json";

  World& w = *world;
  w.AddService(std::make_unique<Settings>(Settings::Load(settingsFile)));
  auto& prefs = w.AddService(std::make_unique<PreferenceStore>(folders.Data() / "preferences.json"));
  auto& web = w.AddService(std::make_unique<WebClient>(folders.Package()));
  w.AddService(std::make_unique<Resources>(folders.Resources()));
  w.AddService(std::make_unique<Folders>(std::move(folders)));
  w.AddFrameHook(FramePhase::Input, [&web] { web.Pump(); });
  w.AddFrameHook(FramePhase::Flush, [&prefs] { prefs.Flush(); });
  // Value animation: sequences advance in the animation phase of every frame.
  AnimationSystem::Install(w);
}

GameObject* App::Target(const ScriptCommand& command) const {
  GameObject* target = world->Find(command.args[0]);
  if (!target) {
    throw ScriptError(ScriptError::kNoSuchObject,
                      "line " + std::to_string(command.line) + ": no active object named '" + command.args[0] + "'");
  }
  return target;
}

void App::AddDriverCommands() {
  using Pause = ScriptDriver::Pause;
  const auto pointer = [this](PointerEvent::Kind kind, Vector2 at) { world->GetPointer().Queue({kind, at}); };

  driver.AddCommand("wait", {1, 1, NonNegativeSeconds, [this](const ScriptCommand& c) {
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
                                return Pause{c.args.empty() ? 1 : *ScriptDriver::WholeNumber(c.args[0]), {}, {}};
                              }});
  driver.AddCommand("step", {1, 1,
                             [](const std::vector<std::string>& args) -> std::optional<std::string> {
                               const auto s = ScriptDriver::Number(args[0]);
                               if (s && *s > 0) return std::nullopt;
                               return "expected a positive number of seconds, got '" + args[0] + "'";
                             },
                             [](const ScriptCommand& c) { return Pause{0, {}, *ScriptDriver::Number(c.args[0])}; }});
  driver.AddCommand("click", {1, 1, nullptr, [this, pointer](const ScriptCommand& c) {
                                const Vector2 at = world->GetPointer().CentreOf(*Target(c));
                                pointer(PointerEvent::Kind::Down, at);
                                pointer(PointerEvent::Kind::Up, at);
                                return Pause{};
                              }});
  driver.AddCommand("down", {1, 1, nullptr, [this, pointer](const ScriptCommand& c) {
                               pointer(PointerEvent::Kind::Down, world->GetPointer().CentreOf(*Target(c)));
                               return Pause{};
                             }});
  driver.AddCommand("up", {0, 0, nullptr, [this, pointer](const ScriptCommand&) {
                             pointer(PointerEvent::Kind::Up, world->GetPointer().LastPosition());
                             return Pause{};
                           }});
  driver.AddCommand("drag", {3, 3,
                             [](const std::vector<std::string>& args) -> std::optional<std::string> {
                               if (ScriptDriver::Number(args[1]) && ScriptDriver::Number(args[2])) return std::nullopt;
                               return "expected a canvas point X Y";
                             },
                             [this, pointer](const ScriptCommand& c) {
                               pointer(PointerEvent::Kind::Down, world->GetPointer().CentreOf(*Target(c)));
                               const Vector2 to{static_cast<float>(*ScriptDriver::Number(c.args[1])),
                                                static_cast<float>(*ScriptDriver::Number(c.args[2]))};
                               pointer(PointerEvent::Kind::Move, to);
                               return Pause{};
                             }});
  driver.AddCommand("key", {1, 1, nullptr, [this](const ScriptCommand& c) {
                              world->GetKeyboard().QueueKeyDown(KeyName(c.args[0]));
                              world->GetKeyboard().QueueKeyUp(KeyName(c.args[0]));
                              return Pause{};
                            }});
  driver.AddCommand("type", {1, 64, nullptr, [this](const ScriptCommand& c) {
                              std::string text;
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
                              world->GetService<WebClient>()->SetNetworkReachable(c.args[0] == "on");
                              return Pause{};
                            }});
  driver.AddCommand("dump", {0, 0, nullptr, [this](const ScriptCommand&) {
                               SceneDump::Write(*world, std::cout);
                               std::cout.flush();
                               return Pause{};
                             }});
  driver.AddCommand("screenshot", {1, 1, nullptr, [this](const ScriptCommand& c) {
                                     if (display) display->RequestScreenshot(c.args[0]);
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
  std::ifstream in(*options.script);
  if (!in) throw ScriptError(ScriptError::kBadLine, "cannot read the script " + *options.script);
  driver.Load(in);
}

int App::Run(const Setup& setup, const Setup& addCommands) {
  try {
    if (addCommands) addCommands(*this);
    LoadScript();
    const bool windowed = !options.headless;
    if (SDL_Init(windowed ? SDL_INIT_VIDEO : 0) != 0) throw std::runtime_error(SDL_GetError());
    sdlStarted = true;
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
    if (setup) setup(*this);
    return windowed ? RunWindowed() : RunHeadless();
  } catch (const ScriptError& error) {
    std::cerr << info.name << ": " << error.what() << '\n';
    return error.Status();
  } catch (const std::exception& error) {
    std::cerr << info.name << ": " << error.what() << '\n';
    return 1;
  }
}

bool App::TimeIsUp() const {
  return options.seconds && world->GetTime().time + kTimeEpsilon >= *options.seconds;
}

int App::RunHeadless() {
  const bool runsForever = !options.script && !options.seconds;
  while (!quitRequested && !interrupted.load()) {
    const std::optional<double> step = driver.BeforeFrame(world->GetTime().time);
    if (quitRequested || TimeIsUp()) break;
    if (driver.Finished() && !options.seconds && !runsForever) break;
    world->Step(step.value_or(kHeadlessStep));
  }
  return 0;
}

int App::RunWindowed() {
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!quitRequested && !interrupted.load()) {
    if (!PollWindowEvents()) break;
    const std::optional<double> step = driver.BeforeFrame(world->GetTime().time);
    if (quitRequested) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    // A stalled frame (a dragged window, a debugger) must not leap the game clock.
    const double elapsed = std::min(static_cast<double>(now - last) / frequency, 1.0 / 3.0);
    last = now;
    world->Step(step.value_or(elapsed));
    const int fps = world->GetTime().targetFrameRate > 0 ? world->GetTime().targetFrameRate : 60;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
    if (const double rest = 1.0 / fps - spent; rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
  }
  return 0;
}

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
        if (event.button.button != SDL_BUTTON_LEFT) break;
        pointer.Queue({event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                       screen.WindowToCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)})});
        break;
      case SDL_MOUSEMOTION:
        pointer.Queue({PointerEvent::Kind::Move,
                       screen.WindowToCanvas({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)})});
        break;
      case SDL_KEYDOWN:
        if (event.key.repeat) break;
        // F11 belongs to the window: full screen and back.
        if (event.key.keysym.sym == SDLK_F11) {
          display->ToggleFullscreen();
          break;
        }
        world->GetKeyboard().QueueKeyDown(KeyName(SDL_GetKeyName(event.key.keysym.sym)));
        break;
      case SDL_TEXTINPUT:
        if (auto* ui = world->GetService<UiSystem>()) ui->QueueTextInput(event.text.text);
        break;
      case SDL_KEYUP:
        world->GetKeyboard().QueueKeyUp(KeyName(SDL_GetKeyName(event.key.keysym.sym)));
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace engine
