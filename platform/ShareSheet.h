#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace platform {

class Clipboard;
class Overlay;

// What is handed to the share sheet; an empty subject or picture means none.
struct ShareRequest {
  std::string subject;
  std::string title;
  std::string text;
  std::filesystem::path picture;
};

// The share sheet's desktop form: an overlay "SHARE_SHEET" of ours with the title, the
// text, the picture (and its path) when one is shared, a "Sao chép" button "btnCopy"
// that puts the text on the clipboard, and the close button. Main thread only.
class ShareSheet {
 public:
  static constexpr std::string_view kCopyText = "Sao chép";
  static constexpr std::string_view kCopiedText = "Đã sao chép";

  // Overlays open in `world`; both must outlive the sheet.
  ShareSheet(engine::World& world, Clipboard& clipboard) : world(world), clipboard(clipboard) {}

  // Shows `request`, replacing a sheet on display.
  void Share(ShareRequest request);
  // The last request shown; none before the first.
  const std::optional<ShareRequest>& Last() const { return last; }
  // The sheet on display; none.
  Overlay* Current() const { return current.Get(); }

 private:
  engine::World& world;
  Clipboard& clipboard;
  std::optional<ShareRequest> last;
  engine::Ref<Overlay> current;
};

}  // namespace platform
