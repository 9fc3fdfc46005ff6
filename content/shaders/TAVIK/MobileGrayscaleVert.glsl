// Grey: the same picture as the faded grey, which it shares.
#include "TAVIK/MobileGrayAlpha.glsl"
