// The browser may use what the xml layer shows.
#include "xml/document.h"
