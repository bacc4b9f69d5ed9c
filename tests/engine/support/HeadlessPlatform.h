#pragma once

#include <dlfcn.h>
#include <link.h>

#include <memory>
#include <string>

#include "engine/platform/SdlPlatform.h"
#include "runtime/error/Error.h"

namespace enginetest {

// The GL driver's libraries keep their allocations in their own globals;
// once SDL unloads them, LeakSanitizer reports those as leaks. Keeping every
// loaded library loaded for the rest of the test process avoids that.
inline void keepLoadedLibraries() {
    dl_iterate_phdr(
        [](struct dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

// A headless SDL platform of the given window size, or null (with the
// reason) when SDL has no headless driver here. Frame rate 0: no pacing.
inline std::shared_ptr<engine::platform::SdlPlatform> headlessPlatform(int32_t width, int32_t height,
                                                                        std::string& why, double frameRate = 60,
                                                                        bool stencil = false, double timeScale = 1) {
    engine::platform::SdlPlatform::Options options;
    options.stencil = stencil;
    options.headless = true;
    options.timeScale = timeScale;
    options.width = width;
    options.height = height;
    options.frameRate = frameRate;
    try {
        auto platform = std::make_shared<engine::platform::SdlPlatform>(options);
        keepLoadedLibraries();
        return platform;
    } catch (const runtime::error::Error& e) {
        why = e.message();
        return nullptr;
    }
}

}  // namespace enginetest
