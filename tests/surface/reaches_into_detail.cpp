// The browser uses the xml layer through its surface only, never its compiled queries.
#include "xml/detail/query.h"
