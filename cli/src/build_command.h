#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tornavela::cli {

enum ExitCode : int
{
    ExitSuccess = 0, // built, or help shown
    ExitRefused = 1, // the builder refused the inputs or a file could not be written
    ExitUsage = 2,
};

// tornavela-build: arguments[0] is the program's name, the rest its options (UTF-8).
// Without --stock the stock files are looked for beside the executable, then in the installed
// data folder. Prints the index's full path to `out`, messages to `err`.
int runBuildCommand(const std::vector<std::string> &arguments,
                    const std::filesystem::path &executableFolder, std::ostream &out,
                    std::ostream &err);

} // namespace tornavela::cli
