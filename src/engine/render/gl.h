#pragma once

// OpenGL ES 3.0 for the renderer's own files; nothing outside render/ includes this.
#include <GLES3/gl3.h>
