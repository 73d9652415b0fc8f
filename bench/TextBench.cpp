// Text costs: reading 1 MB of rich-text markup in shapes that stress the tag
// pairing, and the memory a label drawn at 1,000 font sizes leaves behind (the
// process's peak resident size; run that one alone with --benchmark_filter).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/OffscreenTarget.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr std::size_t kMarkupBytes = 1 << 20;

std::string Repeat(std::string_view piece, std::size_t bytes = kMarkupBytes) {
  std::string text;
  text.reserve(bytes + piece.size());
  while (text.size() < bytes) text += piece;
  return text;
}

// The shapes: well-formed pairs, tags never closed, opens followed by closings of
// another kind, and a run of '<' that all share one '>'.
std::string Markup(int shape) {
  switch (shape) {
    case 0: return Repeat("<b>x</b> <color=red>y</color> ");
    case 1: return Repeat("<size=30>x");
    case 2: return Repeat("<b>", kMarkupBytes / 2) + Repeat("</size>", kMarkupBytes / 2);
    default: return Repeat("<", kMarkupBytes - 1) + ">";
  }
}

void BM_RichTextParse(benchmark::State& state) {
  const std::string text = Markup(static_cast<int>(state.range(0)));
  std::size_t runs = 0;
  for (auto _ : state) {
    const auto parsed = engine::RichText::Parse(text, {});
    runs = parsed.size();
    benchmark::DoNotOptimize(parsed.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_RichTextParse)
    ->ArgName("shape")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A label drawn at 1,000 pixel sizes, one after the other, as window resizes and
// size tags would ask for them.
void BM_LabelAtAThousandSizes(benchmark::State& state) {
  engine::OffscreenTarget target{540, 960};
  engine::World world{1};
  engine::UiSystem& ui = engine::UiSystem::Install(world, std::string(TRITHUC_ASSETS_DIR) + "/resources");
  engine::GameObject& canvas = engine::UiFactory::CreateCanvas(world);
  engine::Label& label = engine::UiFactory::CreateLabel(canvas, "lblTitle", "Đỉnh Tri Thức", 40, {1000, 1800});
  const double before = PeakResidentMegabytes();
  for (auto _ : state) {
    for (int pixels = 1; pixels <= 1000; ++pixels) {
      // The canvas is drawn at half its reference size: two units make a pixel.
      label.SetFontSize(2.0f * static_cast<float>(pixels));
      world.Step(1.0 / 60.0);
      ui.Draw(target.Renderer());
      target.Flush();
    }
  }
  state.counters["peakMB"] = PeakResidentMegabytes();
  state.counters["grownMB"] = PeakResidentMegabytes() - before;
}
BENCHMARK(BM_LabelAtAThousandSizes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
