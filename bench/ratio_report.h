// The side-by-side figures of one run: each benchmark's median CPU time per iteration over its
// repetitions, and after the last one a table of how many times faster our operation is than
// its peer's on the same work (the peer's median over ours), each against its goal.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Ours against a peer on the same work: the medians of the benchmarks named on each side are
// summed, as the time of the whole set of values.
struct Ratio {
  std::string what;
  std::vector<std::string> ours;
  std::vector<std::string> peer;
  double goal;  // the peer's time over ours that the goal asks for at least
};

// Ours against a floor or a smaller case of the same work, which ours may take at most so many
// times as long: "a typed digit within 3x the physical floor". The medians of the benchmarks
// named on each side are summed.
struct Within {
  std::string what;
  std::vector<std::string> ours;
  std::vector<std::string> reference;
  double most;  // ours over the reference that the goal allows at most
};

// An absolute bound on one benchmark's median: "under 5 us".
struct Bound {
  std::string what;
  std::string name;
  double maxNs;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter(std::vector<Ratio> ratios, std::vector<Bound> bounds, std::vector<Within> withins)
      : ratios_(std::move(ratios)), bounds_(std::move(bounds)), withins_(std::move(withins)) {}

  // The repetitions of a benchmark, or their median when only the aggregates are reported.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // CPU time of the benchmark's thread: on a shared machine the wall clock also counts the
      // time other programs held the core. A benchmark that times itself (its name ends in
      // manual_time) reports the time it measured as its real time.
      const bool manual = run.run_name.str().find("manual_time") != std::string::npos;
      const double seconds = manual ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
      const double ns = seconds * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Iteration) {
        times_[run.run_name.str()].push_back(ns);
      } else if (run.aggregate_name == "median") {
        medians_[run.run_name.str()] = ns;
      }
    }
  }

  // The summary, after every benchmark has run.
  void PrintSummary() const {
    if (ratios_.empty() && bounds_.empty() && withins_.empty()) return;
    std::printf("\nMedian CPU times of this run, side by side (x = the peer's time over ours)\n");
    for (const Ratio& r : ratios_) {
      const double ours = SumOfMedians(r.ours);
      const double peer = SumOfMedians(r.peer);
      if (ours <= 0 || peer <= 0) {
        std::printf("  %-58s  not measured in this run\n", r.what.c_str());
        continue;
      }
      const double x = peer / ours;
      std::printf("  %-58s %10.1f ns vs %10.1f ns  %6.2fx  (goal >= %.0fx: %s)\n", r.what.c_str(),
                  ours, peer, x, r.goal, x >= r.goal ? "met" : "NOT met");
    }
    for (const Within& w : withins_) {
      const double ours = SumOfMedians(w.ours);
      const double reference = SumOfMedians(w.reference);
      if (ours <= 0 || reference <= 0) {
        std::printf("  %-58s  not measured in this run\n", w.what.c_str());
        continue;
      }
      const double x = ours / reference;
      std::printf("  %-58s %10.1f ns vs %10.1f ns  %6.2fx  (goal <= %.1fx: %s)\n", w.what.c_str(),
                  ours, reference, x, w.most, x <= w.most ? "met" : "NOT met");
    }
    for (const Bound& b : bounds_) {
      const double ns = SumOfMedians({b.name});
      if (ns <= 0) {
        std::printf("  %-58s  not measured in this run\n", b.what.c_str());
        continue;
      }
      std::printf("  %-58s %10.1f ns  (goal < %.0f ns: %s)\n", b.what.c_str(), ns, b.maxNs,
                  ns < b.maxNs ? "met" : "NOT met");
    }
  }

 private:
  static double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }

  // 0 when one of them did not run. A name written with a '-' in front is taken away: the
  // time of a step that the benchmark of the whole has to take as well and that is not part of
  // the operation measured (retrieving the message before the pass that follows it).
  double SumOfMedians(const std::vector<std::string>& names) const {
    double sum = 0;
    for (const std::string& written : names) {
      const bool less = !written.empty() && written[0] == '-';
      const std::string name = less ? written.substr(1) : written;
      double ns = 0;
      if (const auto m = medians_.find(name); m != medians_.end()) {
        ns = m->second;
      } else if (const auto t = times_.find(name); t != times_.end()) {
        ns = Median(t->second);
      } else {
        return 0;
      }
      sum += less ? -ns : ns;
    }
    return sum;
  }

  std::vector<Ratio> ratios_;
  std::vector<Bound> bounds_;
  std::vector<Within> withins_;
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, double> medians_;
};

// The benchmark program's main: runs what the command line selects, then the summary.
inline int RunWithSummary(int argc, char** argv, std::vector<Ratio> ratios,
                          std::vector<Bound> bounds = {}, std::vector<Within> withins = {}) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(ratios), std::move(bounds), std::move(withins));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
