// The companion run in-process, as a shell runs it: the arguments after the program's name and
// standard input in; what it printed and the exit status out.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace ambrel::test_support {

struct CompanionRun {
    int status;
    std::string out;
    std::string err;
};

inline CompanionRun RunCompanion(std::vector<std::string> arguments, const std::string& input = "") {
    arguments.insert(arguments.begin(), "ambrel-convert");
    std::vector<const char*> argv;
    for (const auto& argument : arguments) argv.push_back(argument.c_str());
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::RunCli(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str()};
}

} // namespace ambrel::test_support
