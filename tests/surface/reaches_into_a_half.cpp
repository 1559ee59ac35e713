// The preparation steps use the platform layer through its surface only, never the headers of
// its half for the system.
#include "platform/linux/wine_path.h"
