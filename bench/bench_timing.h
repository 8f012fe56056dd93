#pragma once
// Timing for the benchmarks that report a figure beside a baseline: both are measured in the same
// loop, one after the other in every iteration, so that a change of the machine's load between
// them weighs on both alike.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace tessra::bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

template <class Action>
double Seconds(Action action)
{
    const Clock::time_point start = Clock::now();
    action();
    return SecondsSince(start);
}

// Runs the action as often as fits into the given seconds (at least once): the seconds of each run,
// for a step too short to be timed alone.
template <class Action>
double SecondsEach(Action action, double atLeast)
{
    const Clock::time_point start = Clock::now();
    long runs = 0;
    do {
        action();
        ++runs;
    } while (SecondsSince(start) < atLeast);
    return SecondsSince(start) / static_cast<double>(runs);
}

inline double Median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The step's times beside its baseline's, iteration by iteration: the counters median_ms (the
// step's median), <name>_ms (the baseline's median) and ratio_to_<name> (the median of the
// iterations' ratios), so that a stray slow iteration on a busy machine does not decide the ratio.
inline void ReportBeside(benchmark::State& state, const std::string& name, const std::vector<double>& step,
                         const std::vector<double>& baseline)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < step.size() && i < baseline.size(); ++i) {
        if (baseline[i] > 0.0) ratios.push_back(step[i] / baseline[i]);
    }
    state.counters["median_ms"] = Median(step) * 1000.0;
    state.counters[name + "_ms"] = Median(baseline) * 1000.0;
    state.counters["ratio_to_" + name] = Median(ratios);
}

// Times the step and its baseline (each returns its seconds) by turns in every iteration, each
// first in every other one, so that neither always runs on what the other left behind; the step's
// time is the iteration's. prepare runs at the start of every iteration, outside the times.
// Reported as ReportBeside does.
template <class Prepare, class Step, class Baseline>
void MeasureByTurns(benchmark::State& state, const std::string& name, Prepare prepare, Step step, Baseline baseline)
{
    std::vector<double> steps;
    std::vector<double> baselines;
    for (auto _ : state) {
        prepare();
        const bool stepFirst = steps.size() % 2 == 0;
        if (!stepFirst) baselines.push_back(baseline());
        steps.push_back(step());
        state.SetIterationTime(steps.back());
        if (stepFirst) baselines.push_back(baseline());
    }
    ReportBeside(state, name, steps, baselines);
}

template <class Step, class Baseline>
void MeasureByTurns(benchmark::State& state, const std::string& name, Step step, Baseline baseline)
{
    MeasureByTurns(state, name, [] {}, step, baseline);
}

}  // namespace tessra::bench
