#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/LaunchMode.h"
#include "platform/ProcessLauncher.h"
#include "platform/StorePages.h"

namespace platform {

// Hands addresses to the desktop's opener program with the address as its one argument
// (never through a shell). Only http, https and mailto addresses are opened;
// "market://details?id=X" becomes the store's web page for X. Anything else is refused
// with an engine log warning. Every call writes an `open` trace event: the address handed
// on ("action": "open") or the one refused ("action": "refused"). Main thread only.
class UrlOpener {
 public:
  // The desktop's opener.
  static constexpr std::string_view kDesktopOpener = "xdg-open";

  // `program` is started for each address in Spawn mode.
  UrlOpener(LaunchMode mode, StorePages store, std::string program = std::string(kDesktopOpener));

  // Opens `address` (see the class comment). True when it was accepted and, in Spawn
  // mode, the opener started.
  bool Open(std::string_view address);

  // The address the opener would get for `address`; none when it is refused: another
  // scheme, a control character, an http(s) address without a host, a store address
  // without an app id made of letters, digits, '.' and '_' (or without a store host).
  std::optional<std::string> Resolve(std::string_view address) const;

  LaunchMode Mode() const { return mode; }
  const StorePages& Store() const { return store; }

 private:
  LaunchMode mode;
  StorePages store;
  std::string program;
  ProcessLauncher launcher;
};

}  // namespace platform
