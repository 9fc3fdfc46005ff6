#pragma once

#include <cstring>

#include <dlfcn.h>
#include <link.h>

namespace drawing {

/// Keeps the GL driver loaded until the process ends, so that the leak checker can name the
/// driver's own leftovers (and the suppressions can skip them) instead of finding them in a
/// library that is gone. Call it once a context exists.
inline void KeepDriversLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name != nullptr && (std::strstr(name, "_dri.so") != nullptr || std::strstr(name, "mesa") != nullptr ||
                                    std::strstr(name, "libgallium") != nullptr))
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace drawing
