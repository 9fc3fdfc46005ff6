/*
 * Moves each action into the one drawer's bounded queue.
 */
#include "foundation/scene/GizmosDrawer.h"

namespace Tavik {

void GizmosDrawer::Enqueue(engine::Callback<> action) {
    instance().q.Add(std::move(action));
}

}  // namespace Tavik
