#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace Pelikit {

// One video file decoded with FFmpeg's libraries into RGBA frames at the video's own
// size, picture only (the suggestion popup plays videos muted), looping at its end.
// After Start a worker thread decodes a few frames ahead; the main thread takes each
// frame when it falls due. Frames' buffers are reused, so a steady playback allocates
// nothing.
class VideoDecoder {
 public:
  // One decoded picture: RGBA bytes, rows from the top, and when it shows, in seconds
  // from the start of playback (growing across loops).
  struct Frame {
    int width = 0;
    int height = 0;
    double seconds = 0.0;
    std::vector<std::uint8_t> rgba;
  };

  // Opens `file` and its first video stream; none, with the reason in `error`, when it
  // cannot be read or holds no decodable video.
  static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, std::string* error = nullptr);
  // Stops the worker and joins it.
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }

  // Starts the worker; once.
  void Start();
  // Main thread, after Start: the newest decoded frame due at `seconds`, swapped into
  // `frame` (whose old buffer the decoder reuses); false when no new frame is due.
  bool TakeFrame(double seconds, Frame& frame);

  // Decodes the next frame into `frame` on the calling thread, looping at the end;
  // false when the file cannot be decoded further. Before Start only (the worker's own
  // step, and the benchmark's).
  bool DecodeNext(Frame& frame);

 private:
  VideoDecoder() = default;
  // Receives decoded frames until one is converted into `frame`.
  bool Receive(Frame& frame);
  bool Rewind();
  void Run();

  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* decoded = nullptr;
  SwsContext* scaler = nullptr;
  int stream = -1;
  int width = 0;
  int height = 0;
  double timeBase = 0.0;
  double frameSeconds = 1.0 / 30.0;
  // Added to each frame's time after a loop: the length of the passes before.
  double loopOffset = 0.0;
  double lastSeconds = 0.0;
  bool draining = false;

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Frame> ready;        // guarded by mutex
  std::vector<Frame> spare;       // guarded by mutex: buffers to reuse
  bool stopping = false;          // guarded by mutex
  std::thread worker;
};

}  // namespace Pelikit
