// The suggestion video's cost per frame at its shipped size (480 × 480): decoding one
// frame into RGBA (the worker's share), and on the main thread copying the frame into
// the popup's sprite and uploading it into the texture with the draw of a 540 × 960
// software-rendered frame, against the same draw with the picture unchanged. The
// main thread's share must stay well under 4 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/OffscreenTarget.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "kit/popups/VideoDecoder.h"

namespace {

const std::string kVideo = std::string(TRITHUC_ASSETS_DIR) + "/resources/Videos/Suggest/xep_hinh_vui.mp4";

std::unique_ptr<Pelikit::VideoDecoder> OpenVideo(benchmark::State& state) {
  std::string error;
  auto video = Pelikit::VideoDecoder::Open(kVideo, &error);
  if (!video) state.SkipWithError(error.c_str());
  return video;
}

void BM_DecodeFrame(benchmark::State& state) {
  auto video = OpenVideo(state);
  if (!video) return;
  Pelikit::VideoDecoder::Frame frame;
  for (auto _ : state) {
    if (!video->DecodeNext(frame)) state.SkipWithError("the video stopped decoding");
    benchmark::DoNotOptimize(frame.rgba.data());
  }
  state.counters["pixels"] = video->Width() * video->Height();
}
BENCHMARK(BM_DecodeFrame)->Unit(benchmark::kMillisecond);

// A canvas with the video's image at the popup's size, drawn off-screen.
struct Screen {
  engine::OffscreenTarget target{540, 960};
  engine::World world{1};
  engine::UiSystem& ui = engine::UiSystem::Install(world, std::string(TRITHUC_ASSETS_DIR) + "/resources");
  engine::Image* image = nullptr;

  Screen() {
    engine::GameObject& canvas = engine::UiFactory::CreateCanvas(world);
    image = &engine::UiFactory::CreateImage(canvas, "videoGame", engine::colors::kWhite, {780.0f, 780.0f});
  }
  void Draw() {
    target.Clear();
    ui.Draw(target.Renderer());
    target.Flush();
  }
};

void UploadAndDraw(benchmark::State& state, bool newPicture) {
  auto video = OpenVideo(state);
  if (!video) return;
  Screen screen;
  Pelikit::VideoDecoder::Frame frames[2];
  video->DecodeNext(frames[0]);
  video->DecodeNext(frames[1]);
  auto sprite = engine::Sprite::FromPixels(frames[0].width, frames[0].height, frames[0].rgba);
  screen.image->SetSprite(sprite);
  screen.Draw();
  int next = 1;
  for (auto _ : state) {
    if (newPicture) {
      sprite->SetPixels(frames[next].rgba);
      next ^= 1;
    }
    screen.Draw();
  }
}

void BM_UploadAndDrawNewFrame(benchmark::State& state) { UploadAndDraw(state, true); }
BENCHMARK(BM_UploadAndDrawNewFrame)->Unit(benchmark::kMillisecond);

void BM_DrawUnchangedFrame(benchmark::State& state) { UploadAndDraw(state, false); }
BENCHMARK(BM_DrawUnchangedFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
