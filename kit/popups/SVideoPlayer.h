#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Component.h"
#include "kit/popups/VideoDecoder.h"

namespace engine {
class Sprite;
}

namespace Pelikit {

// Plays a video file muted and looping into the image on its own object: the file is
// decoded on a worker (VideoDecoder) and each frame, when it falls due on game time,
// is copied into one sprite whose texture the UI uploads before it draws. A file that
// cannot be played leaves the image as it was, with a logged warning.
class SVideoPlayer : public engine::Component {
 public:
  // The file Play opens.
  void SetSource(std::filesystem::path file) { source = std::move(file); }
  const std::filesystem::path& Source() const { return source; }

  // Starts the source from its beginning (stopping what played), its first picture
  // shown at once; false when it cannot be opened or the object is inactive.
  bool Play();
  // Stops decoding; the last frame stays on the image.
  void Stop();
  // A video is being played.
  bool IsPlaying() const { return decoder != nullptr; }
  // Frames shown since Play.
  std::uint64_t FramesShown() const { return framesShown; }

 protected:
  // Shows the frame that is due.
  void Update() override;
  // Stops: an inactive player decodes nothing.
  void OnDisable() override;

 private:
  // Copies `frame` into the sprite on the image.
  void Present();

  std::filesystem::path source;
  std::unique_ptr<VideoDecoder> decoder;
  VideoDecoder::Frame frame;
  std::shared_ptr<engine::Sprite> sprite;
  double playSeconds = 0.0;
  std::uint64_t framesShown = 0;
};

}  // namespace Pelikit
