#pragma once
// The start of a benchmark program that draws real windows: wxWidgets is started (under xvfb-run
// where there is no display), logging goes to standard error, and the benchmarks run between the
// given set-up and clean-up.

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <functional>

namespace tessra::bench {

inline int RunGuiBenchmarks(int argc, char** argv, const std::function<void()>& setUp,
                            const std::function<void()>& cleanUp)
{
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "wxWidgets could not start: run the benchmark under xvfb-run.\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    if (setUp) setUp();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (cleanUp) cleanUp();
    wxEntryCleanup();
    return 0;
}

}  // namespace tessra::bench
