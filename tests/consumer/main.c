/* Uses the installed library as a C program would, through the C interface: linked by the C
 * compiler, it needs the C++ runtime that the static library uses named by the package. */
#include <stdio.h>
#include <string.h>

#include "LumoNumberVersion.h"
#include "LumoNumber_c.h"

/* A yen mark in Shift_JIS, then the amount. */
static const char kExpected[] =
    "\x5C"
    "3,704";

int main(void) {
    LumoNumberC line = LumoNumberC_Mul(LumoNumberC_FromText("1234.5"), LumoNumberC_FromInt(3));
    char text[32];
    short flags = LUMO_NUM_COMMA | LUMO_NUM_ROUNDHALF | LUMO_NUM_YEN;
    size_t length = LumoNumberC_GetString(line, flags, -1, -1, 0, 0, text, sizeof text);
    int ok = length == 6 && strcmp(text, kExpected) == 0;
    ok = ok && strcmp(LumoNumberVersion(), LUMONUMBER_VERSION_STRING) == 0;
    printf("%s %s\n", text, LumoNumberVersion());
    return ok ? 0 : 1;
}
