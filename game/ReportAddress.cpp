/*
 * Tests the configured address on a lower-cased copy, so scheme and host match in any letter case,
 * but returns it as it was written.
 */
#include "game/ReportAddress.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/io/Settings.h"

namespace {

constexpr std::string_view kSecure = "https://";
constexpr std::string_view kPlain = "http://";

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The host of an address after its scheme, without port, path or user part.
std::string_view HostOf(std::string_view rest) {
  // The cut at the path comes first, so an @ or colon further on is not taken for part of the
  // host.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  // An IPv6 host holds colons itself: [::1]:8080 gives [::1]. With no closing bracket npos + 1
  // wraps to 0, leaving an empty host that is not loopback.
  if (rest.starts_with("[")) return rest.substr(0, rest.find(']') + 1);
  return rest.substr(0, rest.find(':'));
}

bool IsLoopback(std::string_view host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }

}  // namespace

std::string ReportAddress::From(const engine::Settings* settings) {
  if (!settings) return {};
  const std::string url = settings->Text("report", "url");
  const std::string lower = Lower(url);
  // The size test refuses a bare scheme.
  if (lower.starts_with(kSecure) && lower.size() > kSecure.size()) return url;
  const bool loopbackAllowed = settings->Number("report", "allowLoopbackHttp") == 1.0;
  if (loopbackAllowed && lower.starts_with(kPlain) && IsLoopback(HostOf(std::string_view(lower).substr(kPlain.size())))) {
    return url;
  }
  return {};
}
