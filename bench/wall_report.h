// The summary of a run: each benchmark's median time per iteration over its repetitions (wall
// time for a benchmark that asks for it, CPU time of its thread for the others), then how many
// times one case's time is another's (growth with what is not seen, which should be none) and
// absolute bounds, each against its goal.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// `larger`'s median over `smaller`'s, which the goal bounds from above: a keystroke on a form
// of a hundred controls against one on a form of one, at most 1.1 times its time.
struct Growth {
  std::string what;
  std::string larger;
  std::string smaller;
  double maxRatio;
};

// A bound on one benchmark's median: "at most 0.2 ms".
struct WallBound {
  std::string what;
  std::string name;
  double maxNs;
};

class WallReporter : public benchmark::ConsoleReporter {
 public:
  WallReporter(std::vector<Growth> growths, std::vector<WallBound> bounds)
      : growths_(std::move(growths)), bounds_(std::move(bounds)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool wall = run.run_name.str().find("/real_time") != std::string::npos;
      const double ns = (wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) * 1e9 /
                        benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Iteration) {
        times_[run.run_name.str()].push_back(ns);
      } else if (run.aggregate_name == "median") {
        medians_[run.run_name.str()] = ns;
      }
    }
  }

  void PrintSummary() const {
    std::printf("\nMedian times of this run (wall where the name says real_time), side by side\n");
    for (const Growth& g : growths_) {
      const double larger = MedianOf(g.larger);
      const double smaller = MedianOf(g.smaller);
      if (larger <= 0 || smaller <= 0) {
        std::printf("  %-62s  not measured in this run\n", g.what.c_str());
        continue;
      }
      const double x = larger / smaller;
      std::printf("  %-62s %10.1f ns vs %10.1f ns  %7.3fx  (goal <= %.2fx: %s)\n", g.what.c_str(),
                  larger, smaller, x, g.maxRatio, x <= g.maxRatio ? "met" : "NOT met");
    }
    for (const WallBound& b : bounds_) {
      const double ns = MedianOf(b.name);
      if (ns <= 0) {
        std::printf("  %-62s  not measured in this run\n", b.what.c_str());
        continue;
      }
      std::printf("  %-62s %10.1f ns  (goal <= %.0f ns: %s)\n", b.what.c_str(), ns, b.maxNs,
                  ns <= b.maxNs ? "met" : "NOT met");
    }
  }

 private:
  // 0 when it did not run.
  double MedianOf(const std::string& name) const {
    if (const auto m = medians_.find(name); m != medians_.end()) return m->second;
    const auto t = times_.find(name);
    if (t == times_.end() || t->second.empty()) return 0;
    std::vector<double> v = t->second;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }

  std::vector<Growth> growths_;
  std::vector<WallBound> bounds_;
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, double> medians_;
};

inline int RunWithWallSummary(int argc, char** argv, std::vector<Growth> growths,
                              std::vector<WallBound> bounds) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  WallReporter reporter(std::move(growths), std::move(bounds));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
