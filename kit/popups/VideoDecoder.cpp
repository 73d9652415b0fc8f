/*
 * Decodes a video with FFmpeg into RGBA frames stamped in seconds, looping without end. Open sets
 * up the demuxer, the decoder and the scaler; DecodeNext then yields one frame at a time,
 * rewinding at the end of the file. After Start a worker calls it and fills the `ready` queue,
 * from which TakeFrame hands out the frame that is due. The mutex guards the queues and the stop
 * flag but not the codec, so once the worker runs, nobody else may call DecodeNext. Used buffers
 * return through `spare` to save allocations.
 */
#include "kit/popups/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <utility>

namespace Pelikit {
namespace {

// Frames decoded ahead of the one on screen.
constexpr std::size_t kAhead = 3;

std::string Describe(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

// Each failure returns through `fail`, and the half-built object's destructor releases whatever
// was opened up to then. `error` may be null.
std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file, std::string* error) {
  const auto fail = [error](std::string why) -> std::unique_ptr<VideoDecoder> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  std::unique_ptr<VideoDecoder> video(new VideoDecoder());
  if (const int code = avformat_open_input(&video->format, file.c_str(), nullptr, nullptr); code < 0) {
    return fail("cannot open " + file.string() + ": " + Describe(code));
  }
  if (const int code = avformat_find_stream_info(video->format, nullptr); code < 0) {
    return fail("cannot read " + file.string() + ": " + Describe(code));
  }
  const AVCodec* decoder = nullptr;
  video->stream = av_find_best_stream(video->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (video->stream < 0 || !decoder) return fail(file.string() + " holds no video that can be decoded");
  const AVStream* stream = video->format->streams[video->stream];
  video->codec = avcodec_alloc_context3(decoder);
  if (!video->codec || avcodec_parameters_to_context(video->codec, stream->codecpar) < 0 ||
      avcodec_open2(video->codec, decoder, nullptr) < 0) {
    return fail("cannot start the decoder of " + file.string());
  }
  video->width = video->codec->width;
  video->height = video->codec->height;
  if (video->width <= 0 || video->height <= 0) return fail(file.string() + " has no picture size");
  // Source and target size are equal, so only the pixel format is converted.
  video->scaler = sws_getContext(video->width, video->height, video->codec->pix_fmt, video->width, video->height,
                                 AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  video->packet = av_packet_alloc();
  video->decoded = av_frame_alloc();
  if (!video->scaler || !video->packet || !video->decoded) return fail("out of memory for " + file.string());
  video->timeBase = av_q2d(stream->time_base);
  if (stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0) {
    // At 25 frames a second this gives 0.04. Without a known rate the field keeps its initial
    // value.
    video->frameSeconds = 1.0 / av_q2d(stream->avg_frame_rate);
  }
  return video;
}

VideoDecoder::~VideoDecoder() {
  {
    std::lock_guard lock(mutex);
    // Set under the lock, so the worker cannot check the flag, miss the change and then sleep
    // through the notification.
    stopping = true;
  }
  changed.notify_all();
  // The worker uses the codec, scaler and format, so it must have ended before they are freed.
  if (worker.joinable()) worker.join();
  sws_freeContext(scaler);
  av_frame_free(&decoded);
  av_packet_free(&packet);
  avcodec_free_context(&codec);
  avformat_close_input(&format);
}

void VideoDecoder::Start() {
  if (worker.joinable()) return;
  worker = std::thread([this] { Run(); });
}

// Waits while kAhead frames are ready, which bounds both the memory and the work done in advance.
void VideoDecoder::Run() {
  Frame frame;
  while (true) {
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [this] { return stopping || ready.size() < kAhead; });
      if (stopping) return;
      if (!spare.empty()) {
        frame = std::move(spare.back());
        spare.pop_back();
      }
    }
    // Runs without the lock, so TakeFrame does not have to wait for a decode. A failure here ends
    // the worker; frames already queued can still be taken.
    if (!DecodeNext(frame)) return;
    std::lock_guard lock(mutex);
    ready.push_back(std::move(frame));
    frame = {};
  }
}

// Gives the latest frame due at `seconds`. With frames at 0.04, 0.08 and 0.12 and a time of 0.09,
// the first is passed over, the second returned and the third kept.
bool VideoDecoder::TakeFrame(double seconds, Frame& frame) {
  std::lock_guard lock(mutex);
  // Frames already overtaken by a later due one are passed over.
  while (ready.size() >= 2 && ready[1].seconds <= seconds) {
    spare.push_back(std::move(ready.front()));
    ready.pop_front();
  }
  if (ready.empty() || ready.front().seconds > seconds) return false;
  // The swap hands the caller's previous buffer back, to be reused by the worker.
  std::swap(frame, ready.front());
  spare.push_back(std::move(ready.front()));
  ready.pop_front();
  // The return above needs no notification: if the loop passed a frame over, the new front is due,
  // so that return is not taken.
  changed.notify_all();
  return true;
}

// Two attempts, so a file that yields no frame even after a rewind ends in false and not in an
// endless loop.
bool VideoDecoder::DecodeNext(Frame& frame) {
  for (int attempts = 0; attempts < 2; ++attempts) {
    if (Receive(frame)) return true;
    // The end of the file: once more from its start.
    if (!Rewind()) return false;
  }
  return false;
}

// Asks the decoder for a frame first and feeds it a packet only when it wants more (EAGAIN), since
// one packet may give no frame or several.
bool VideoDecoder::Receive(Frame& frame) {
  while (true) {
    const int received = avcodec_receive_frame(codec, decoded);
    if (received == 0) break;
    if (received == AVERROR_EOF) return false;
    if (received != AVERROR(EAGAIN)) return false;
    if (draining) return false;
    const int read = av_read_frame(format, packet);
    if (read < 0) {
      // No more packets: drain what the decoder still holds.
      draining = true;
      avcodec_send_packet(codec, nullptr);
      continue;
    }
    // Packets of other streams, such as sound, are read and dropped.
    if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
    av_packet_unref(packet);
  }
  const std::int64_t pts = decoded->best_effort_timestamp;
  // A frame without a timestamp is placed one frame length after the last one.
  const double at = pts == AV_NOPTS_VALUE ? lastSeconds + frameSeconds : pts * timeBase + loopOffset;
  frame.seconds = at;
  lastSeconds = at;
  frame.width = width;
  frame.height = height;
  // Four bytes a pixel: 640 × 360 needs 921600. The cast comes first so that the product is not
  // computed in int.
  frame.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  std::uint8_t* planes[4] = {frame.rgba.data(), nullptr, nullptr, nullptr};
  int strides[4] = {width * 4, 0, 0, 0};
  sws_scale(scaler, decoded->data, decoded->linesize, 0, height, planes, strides);
  av_frame_unref(decoded);
  return true;
}

bool VideoDecoder::Rewind() {
  if (av_seek_frame(format, stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
  // A drained decoder takes no new packets until it is flushed.
  avcodec_flush_buffers(codec);
  draining = false;
  // Keeps time rising across loops: if the last frame was at 9.96 and a frame lasts 0.04,
  // timestamp 0 of the next round becomes 10.0, matching a player clock that is not reset.
  loopOffset = lastSeconds + frameSeconds;
  return true;
}

}  // namespace Pelikit
