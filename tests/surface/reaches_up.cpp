// The xml layer may not see the browser, which sits above it.
#include "browser/documents.h"
