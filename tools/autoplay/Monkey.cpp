#include "autoplay/Monkey.h"

#include <cstdio>

namespace autoplay {

int RunMonkey(const RunPlace& place, long long frames, std::uint32_t seed) {
    (void)place, (void)frames, (void)seed;
    std::fprintf(stderr, "gorpy-autoplay: the monkey is not ready\n");
    return 2;
}

}  // namespace autoplay
