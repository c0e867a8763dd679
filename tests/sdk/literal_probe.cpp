// Must fail the check: a string literal where the simulator takes `char *`.
#include "orbiter_api.h"

void LogLiteral() {
    oapiWriteLog("probe");
}
