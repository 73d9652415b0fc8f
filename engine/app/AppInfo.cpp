/*
 * Builds a program's AppInfo from a name, a summary and an asset folder; icon, package and the
 * program's own options stay empty.
 */
#include "engine/app/AppInfo.h"

#include "engine/app/AppOptions.h"

namespace engine {

AppInfo AppInfo::Named(std::string name, std::string_view summary, std::filesystem::path assets) {
  AppInfo info;
  info.version = TRITHUC_VERSION;
  info.title = name;
  info.folderName = name;
  info.usage = "Usage: " + name + " [options]\n\n" + std::string(summary) + "\n\nOptions:\n" +
               AppOptions::OptionsHelp(name);
  // Moved last, because the lines above still read it.
  info.name = std::move(name);
  info.assets = std::move(assets);
  return info;
}

}  // namespace engine
