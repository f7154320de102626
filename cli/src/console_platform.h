#pragma once

#include "tornavela/executable_folder.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tornavela::cli {

using tornavela::executableFolder;

// The command line as UTF-8, whatever the system hands to main().
std::vector<std::string> utf8Arguments(int argc, char **argv);

// The process's standard output and error, taking the command's UTF-8 text. A Windows console
// gets it as UTF-16, which it shows whatever its code page (the code page is left as it was);
// elsewhere, and when redirected, the UTF-8 goes out as it is.
std::ostream &standardOutput();
std::ostream &standardError();

} // namespace tornavela::cli
