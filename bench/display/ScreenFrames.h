#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/MemoryPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlPlatform.h"
#include "runtime/error/Error.h"

namespace benchdisplay {

// The screen size of the software renderer's figures: a common laptop's.
constexpr int32_t kLaptopWidth = 1366;
constexpr int32_t kLaptopHeight = 768;

// The headless SDL platform with Mesa's software GL (llvmpipe on SDL's
// offscreen driver), at the laptop size unless told, or null once the
// benchmark is skipped because the machine has none.
inline std::shared_ptr<engine::platform::SdlPlatform> softwareGL(benchmark::State& state,
                                                                 int32_t width = kLaptopWidth,
                                                                 int32_t height = kLaptopHeight) {
    engine::platform::SdlPlatform::Options options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.frameRate = 0;
    std::shared_ptr<engine::platform::SdlPlatform> platform;
    try {
        platform = std::make_shared<engine::platform::SdlPlatform>(options);
    } catch (const runtime::error::Error& e) {
        state.SkipWithError(e.message().c_str());
        return nullptr;
    }
    if (!platform->hasGraphics()) {
        state.SkipWithError("no GL");
        return nullptr;
    }
    return platform;
}

// A frame of an engine: on the in-memory platform one step of 1/60 s (its
// renderer counts draws and draws nothing); on SDL one pass of the loop
// (its clock's real step), then a pixel read, which waits for the GPU.
inline void drawFrame(engine::platform::Platform& platform) {
    if (auto* memory = dynamic_cast<engine::platform::MemoryPlatform*>(&platform)) {
        memory->advanceFrame(1.0 / 60);
        return;
    }
    static std::vector<uint8_t> pixel;
    dynamic_cast<engine::platform::SdlPlatform&>(platform).runOnce();
    platform.renderer().readPixels(engine::render::PixelRect{0, 0, 1, 1}, pixel);
}

// The longest of the frames it timed (wall time: the rasteriser runs on
// threads of its own), against the goal of 16 ms, a frame at 60 Hz; and the
// mean CPU time of a frame over all the program's threads, the work the
// rasteriser's threads share, which the machine's other load does not
// lengthen the way it lengthens the wall time.
struct WorstFrame {
    double ms = 0;
    double cpuMs = 0;
    int64_t frames = 0;

    template <class Frame>
    void time(Frame&& frame) {
        const double cpuStart = processCpuMs();
        const auto start = std::chrono::steady_clock::now();
        frame();
        ms = std::max(ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpuMs += processCpuMs() - cpuStart;
        ++frames;
    }
    void report(benchmark::State& state) const {
        state.counters["worst_frame_ms"] = ms;
        state.counters["cpu_all_threads_ms"] = frames ? cpuMs / static_cast<double>(frames) : 0;
    }

private:
    static double processCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
};

}  // namespace benchdisplay
