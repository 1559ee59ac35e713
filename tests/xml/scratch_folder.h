#pragma once
#include "tests/support/scratch_folder.h"

namespace orv::xml::test {
using orv::test::ScratchFolder;
}  // namespace orv::xml::test
