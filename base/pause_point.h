#pragma once
// For the tests that kill the program at chosen moments of a preparation run or a start (and
// check that the data set survives whole): a named point in the program where it can be made
// to stop. Without the test's environment variables a pause point does nothing.
//
//   ORVELIN_PAUSE_AT       the point's name, or "name#n" for its n-th pass (counted from 1)
//   ORVELIN_PAUSE_SIGNAL   a file that the program writes (the point's name) when it stops
//
// Having stopped, the program waits there until it is killed; the test kills it.
#include <string_view>

namespace orv {

void PausePoint(std::string_view name);

}  // namespace orv
