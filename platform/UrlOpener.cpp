/*
 * Decides which addresses may go to the desktop and hands the accepted ones on. Open asks Resolve
 * for the final address, traces the outcome, and then starts the opener unless the mode is
 * TraceOnly. Resolve has no side effects, so it can be called alone to learn what Open would hand
 * on.
 */
#include "platform/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace platform {
namespace {

constexpr std::string_view kStorePrefix = "//details?id=";

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

// The scheme in lower case; none when the address has no valid one.
std::optional<std::string> Scheme(std::string_view address) {
  const std::size_t colon = address.find(':');
  // An address without a colon, or starting with one, has no scheme.
  if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
  std::string scheme;
  for (std::size_t i = 0; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(address[i]);
    const bool letter = std::isalpha(c) != 0;
    // A scheme starts with a letter; digits, '+', '-' and '.' are accepted from the second
    // character on.
    if (!letter && (i == 0 || (!std::isdigit(c) && c != '+' && c != '-' && c != '.'))) return std::nullopt;
    scheme += static_cast<char>(std::tolower(c));
  }
  return scheme;
}

bool HasHost(std::string_view rest) {
  // Checks just that something other than a path, query or fragment follows the slashes: "//a"
  // passes, "///a" and "//?q" do not.
  if (!rest.starts_with("//") || rest.size() == 2) return false;
  const char first = rest[2];
  return first != '/' && first != '?' && first != '#';
}

bool IsAppId(std::string_view id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
  });
}

void TraceOpen(std::string_view url, std::string_view action) {
  if (!engine::Trace::IsOn()) return;
  engine::Trace::Emit("open", {{"url", url}, {"action", action}});
}

}  // namespace

UrlOpener::UrlOpener(LaunchMode mode, StorePages store, std::string program)
    : mode(mode), store(std::move(store)), program(std::move(program)) {}

std::optional<std::string> UrlOpener::Resolve(std::string_view address) const {
  if (HasControlCharacter(address)) return std::nullopt;
  const std::optional<std::string> scheme = Scheme(address);
  if (!scheme) return std::nullopt;
  // Lower-casing keeps the length, so the scheme's size plus one for the colon is also the right
  // offset in the original address.
  const std::string_view rest = address.substr(scheme->size() + 1);
  if (*scheme == "http" || *scheme == "https") {
    if (!HasHost(rest)) return std::nullopt;
    return std::string(address);
  }
  if (*scheme == "mailto") return std::string(address);
  if (*scheme == "market" && rest.starts_with(kStorePrefix) && !store.Host().empty()) {
    const std::string_view query = rest.substr(kStorePrefix.size());
    const std::string_view id = query.substr(0, query.find('&'));
    if (IsAppId(id)) return store.AppPage(id);
  }
  return std::nullopt;
}

bool UrlOpener::Open(std::string_view address) {
  const std::optional<std::string> target = Resolve(address);
  if (!target) {
    TraceOpen(address, "refused");
    engine::Log::Warning("refused to open the address '" + std::string(address) + "'");
    return false;
  }
  TraceOpen(*target, "open");
  // Returns after tracing, so both modes leave the same trace for an accepted address.
  if (mode == LaunchMode::TraceOnly) return true;
  return launcher.Launch(program, {*target});
}

}  // namespace platform
