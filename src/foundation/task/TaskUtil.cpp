#include "foundation/task/TaskUtil.h"

namespace Tavik::TaskUtil {

Task DelayCall(float delay, engine::Callback<> action, bool realtime) {
    return Task(realtime ? WaitRealtime(delay, std::move(action)) : WaitTime(delay, std::move(action)));
}

engine::Routine WaitTime(float delay, engine::Callback<> action) {
    co_await engine::Seconds{delay};
    action();
}

engine::Routine WaitRealtime(float delay, engine::Callback<> action) {
    co_await engine::RealSeconds{delay};
    action();
}

}  // namespace Tavik::TaskUtil
