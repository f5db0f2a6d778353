#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Row.h"

namespace petlyashka::bench {

// What one Google Benchmark function stands for in the table.
struct Figure {
  std::string benchmark;  // the function's name, as registered
  std::string figure;
  Goal goal;
  double limitNs;    // the goal, in nanoseconds
  const char* unit;  // "ns" or "us"
};

// Whether a run ended without a time. Google Benchmark 1.8 (Debian 13's 1.9.1)
// replaced the run's error_occurred with skipped, which also covers a run
// skipped on purpose; Debian 12's 1.7.1 has only the first.
template <typename BenchmarkRun>
bool EndedWithoutTime(const BenchmarkRun& run) {
  if constexpr (requires { run.skipped; }) {
    return static_cast<int>(run.skipped) != 0;
  } else {
    return run.error_occurred;
  }
}

// Google Benchmark's plain report, then one table row per figure from the
// median of its repetitions.
class TableReporter final : public benchmark::ConsoleReporter {
 public:
  explicit TableReporter(std::vector<Figure> figures)
      : ConsoleReporter(OO_None), figures_(std::move(figures)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median" && !EndedWithoutTime(run)) {
        mediansNs_[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Figure& figure : figures_) {
      const auto found = mediansNs_.find(figure.benchmark);
      if (found == mediansNs_.end()) {
        continue;  // failed: its error is in the report above
      }
      const double scale = std::string(figure.unit) == "us" ? 1e-3 : 1.0;
      PrintRow(figure.figure, figure.goal, figure.limitNs * scale, found->second * scale,
               figure.unit, scale == 1.0 ? 0 : 1);
    }
  }

 private:
  std::vector<Figure> figures_;
  std::map<std::string, double> mediansNs_;
};

// The main() of a bench made of Google Benchmark functions.
inline int RunBenchmarks(int argc, char** argv, std::vector<Figure> figures) {
  benchmark::Initialize(&argc, argv);
  TableReporter reporter(std::move(figures));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace petlyashka::bench
