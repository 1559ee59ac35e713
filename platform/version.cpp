#include "platform/version.h"

#ifndef ORVELIN_FILE_VERSION
#error "the build passes ORVELIN_FILE_VERSION"
#endif

namespace orv::platform {

std::string FileVersionText() { return ORVELIN_FILE_VERSION; }

}  // namespace orv::platform
