#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "engine/app/AppInfo.h"
#include "engine/app/AppOptions.h"
#include "engine/app/ScriptDriver.h"

namespace engine {

class DataFolderLock;
class Display;
class GameObject;
class World;

// The process: reads the command line, makes the World and the engine's
// services, lets the program build its scene, then runs frames in a window or
// headless under the script driver until asked to quit.
class App {
 public:
  // The program's one entry point: builds the scene and starts the bootstrap.
  using Setup = std::function<void(App&)>;

  // Parses the command line against `info` and runs; returns the process exit status.
  // `addCommands`, when given, registers the program's own driver commands before the
  // script is checked.
  static int Main(int argc, char** argv, const AppInfo& info, const Setup& setup, const Setup& addCommands = {});

  App(AppInfo info, AppOptions options);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  // Registers the game's driver commands, checks the script, runs the setup, then frames
  // until quit; the exit status: 0 (or what RequestQuit was given), 1 when the trace cannot be written, the window has
  // no display or a command failed, or a script error's. A start refused while the
  // services were made (another run holds the data folder: 1; an unreadable --settings
  // file: 2) returns that status with its message on standard error and runs nothing.
  int Run(const Setup& setup, const Setup& addCommands = {});
  // Ends the run after this frame; Run then returns `status` unless the run fails otherwise.
  void RequestQuit(int status = 0) {
    quitRequested = true;
    exitStatus = status;
  }

  const AppInfo& Info() const { return info; }
  const AppOptions& Options() const { return options; }
  World& GetWorld() { return *world; }
  ScriptDriver& Driver() { return driver; }
  // None until Run opened it.
  Display* GetDisplay() { return display.get(); }

  static constexpr double kHeadlessStep = 1.0 / 60.0;

 private:
  void AddServices();
  void OpenTrace();
  void AddDriverCommands();
  void LoadScript();
  void RunHeadless();
  void RunWindowed();
  // Ends the run (ScriptError) when the last screenshot could not be written.
  void CheckScreenshot();
  bool PollWindowEvents();
  bool TimeIsUp() const;
  GameObject* Target(const ScriptCommand& command) const;

  // Why the start cannot go on, found before anything touched the data folder.
  struct Refusal {
    int status;
    std::string message;
  };

  AppInfo info;
  AppOptions options;
  std::unique_ptr<World> world;
  std::unique_ptr<Display> display;
  ScriptDriver driver;
  std::ofstream traceFile;
  std::optional<ScriptCommand> screenshotCommand;  // the line of the pending screenshot
  std::unique_ptr<DataFolderLock> dataFolderLock;
  std::optional<Refusal> refusal;
  bool quitRequested = false;
  int exitStatus = 0;
  bool sdlStarted = false;
};

}  // namespace engine
