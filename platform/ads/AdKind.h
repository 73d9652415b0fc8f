#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The three kinds of advert the libraries serve.
enum class AdKind { Banner, Interstitial, Rewarded };

// "banner", "interstitial" or "rewarded", as the trace and the settings spell the kind.
std::string_view AdKindName(AdKind kind);
// The kind spelled so; none for any other text.
std::optional<AdKind> ParseAdKind(std::string_view name);

}  // namespace platform
