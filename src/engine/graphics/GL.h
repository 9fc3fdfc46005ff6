#pragma once

// OpenGL ES 3 for the drawing layer's own sources. Nothing outside this folder includes it.
#include <GLES3/gl3.h>
