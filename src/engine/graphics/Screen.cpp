/*
 * Keeps one process-wide screen size, which `SetSize` replaces whole and the other functions read.
 */
#include "engine/graphics/Screen.h"

namespace engine::Screen {

namespace {
glm::ivec2 current{540, 960};
}

int width() {
    return current.x;
}
int height() {
    return current.y;
}
glm::ivec2 size() {
    return current;
}
void SetSize(int width, int height) {
    current = {width, height};
}

}  // namespace engine::Screen
