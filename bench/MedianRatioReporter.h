#pragma once

// A console reporter that also prints, at the end of the run, the ratio of the median
// real times of named benchmark pairs measured in that same run. Benchmarks in a pair
// must use the same time unit and report a "median" aggregate (Repetitions > 1).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench_support {

class MedianRatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Pair {
    std::string ours;
    std::string reference;
    std::string claim;  // e.g. "at most 1.2"
  };

  explicit MedianRatioReporter(std::vector<Pair> pairs) : pairs(std::move(pairs)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Pair& pair : pairs) {
      const auto ours = medians.find(pair.ours);
      const auto reference = medians.find(pair.reference);
      if (ours == medians.end() || reference == medians.end() || reference->second <= 0) continue;
      std::printf("ratio %s / %s = %.3f (median real time; wanted %s)\n", pair.ours.c_str(),
                  pair.reference.c_str(), ours->second / reference->second, pair.claim.c_str());
    }
  }

 private:
  std::vector<Pair> pairs;
  std::map<std::string, double> medians;
};

// Runs the registered benchmarks with `reporter`; repetitions of different benchmarks
// are interleaved unless the command line says otherwise, so a pair shares conditions.
inline int RunWithReporter(int argc, char** argv, benchmark::BenchmarkReporter& reporter) {
  std::vector<char*> arguments(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  bool given = false;
  for (int i = 1; i < argc; ++i) given |= std::string(argv[i]).rfind("--benchmark_enable_random_interleaving", 0) == 0;
  if (!given) arguments.insert(arguments.begin() + 1, interleave.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench_support
