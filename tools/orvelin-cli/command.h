#pragma once
// Each sub-command of orvelin-cli lives in its own file and registers itself here.
#include <functional>
#include <string>
#include <vector>

namespace orv::cli {

using Args = std::vector<std::string>;  // the arguments after the command's name
using CommandFn = std::function<int(const Args&)>;

struct Registrar {
    Registrar(std::string name, std::string usage, CommandFn fn);
};

}  // namespace orv::cli
