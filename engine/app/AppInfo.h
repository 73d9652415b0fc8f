#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/AppOptions.h"

namespace engine {

// Who the program is, as the program tells the app shell. The shell carries no
// program's name, texts or install layout of its own.
struct AppInfo {
  std::string name;        // the command's name: leads its error messages and --version
  std::string version;     // shown by --version
  std::string title;       // the window's title
  std::string icon;        // the window's icon: a PNG resource path ("Textures/window_icon"); empty: none
  std::string usage;       // the whole --help text
  std::string folderName;  // its own sub-folder of the XDG data and cache folders (not empty)
  std::filesystem::path assets;   // shipped files: resources/ and settings.json (default --settings)
  std::filesystem::path package;  // the installed package (default --package-dir; empty: assets/package)
  std::vector<std::string> switches;  // the program's own on/off options, as "--name"
  std::vector<AppOptions::ProgramOption> options;  // the program's own options with a value

  // A program called `name` in its title, folders and messages, with the shipped files
  // at `assets`; its --help text is `summary` over the shell's options.
  static AppInfo Named(std::string name, std::string_view summary, std::filesystem::path assets);
};

}  // namespace engine
