// Compiled as C99 only: the C interface header needs nothing newer.
#include "LumoNumber_c.h"

LumoNumberC LumoNumberCheckC99(void);

LumoNumberC LumoNumberCheckC99(void) {
    const LumoNumberC zero = {0, 0, 0};
    return LumoNumberC_Add(zero, LumoNumberC_FromInt(LUMO_NUM_COMMA | LUMO_NUM_YEN));
}
