// The question database builder on 100,000 records (two input files of 50,000).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "questions/AES.h"
#include "questions/CipherSettings.h"
#include "tools/questionbuilder/GenerateData.h"

namespace {

namespace fs = std::filesystem;

// Writes `count` records numbered from `first`. The number goes into the question and its four
// answers, so the two input files, 0 to 49,999 and 50,000 to 99,999, share no texts.
fs::path WriteInput(const fs::path& file, int first, int count) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = first; i < first + count; ++i) {
    const std::string n = std::to_string(i);
    // The correct answer cycles through 1 to 4 with the number: record 6 gets 1 + 6 % 4 = 3.
    list.push_back({{"question", "Câu hỏi số " + n + ": đâu là đáp án đúng cho câu hỏi này?"},
                    {"answer_a", "Đáp án A số " + n},
                    {"answer_b", "Đáp án B số " + n},
                    {"answer_c", "Đáp án C số " + n},
                    {"answer_d", "Đáp án D số " + n},
                    {"correct_answer", 1 + i % 4}});
  }
  std::ofstream(file) << nlohmann::json{{"list_question", list}}.dump(2);
  return file;
}

void BM_BuildData_100k(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("trithuc-builder-bench-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  const std::vector<fs::path> inputs = {WriteInput(folder / "question_category_1.json", 0, 50000),
                                        WriteInput(folder / "question_category_2.json", 50000, 50000)};
  // A stream without a buffer drops whatever is written to it, which keeps console output out of
  // the timing.
  std::ostream discard(nullptr);
  // A fixed seed, set again on each call, gives every repetition the same starting state.
  engine::Random random(7);
  const questions::AES cipher(questions::CipherSettings::LoadFile(fs::path(TRITHUC_ASSETS_DIR) / "settings.json"));
  for (auto _ : state) {
    state.PauseTiming();
    // Each build must start without the last one's output. The removal is untimed, and a file that
    // isn't there, as on the first pass, is no error.
    fs::remove(folder / "questions_new_3.sqlite");
    state.ResumeTiming();
    questionbuilder::GenerateData builder([&random](int lo, int hiExclusive) { return random.Range(lo, hiExclusive); },
                                          cipher);
    benchmark::DoNotOptimize(builder.BuildData(inputs, folder / "questions_new_3.sqlite", discard));
  }
  fs::remove_all(folder);
}
// One build per repetition; each repetition calls the function again and so writes its inputs
// anew, outside the timed loop.
BENCHMARK(BM_BuildData_100k)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has taken out the options it knows, so what remains is a mistake and ends the
  // program before a long run.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
