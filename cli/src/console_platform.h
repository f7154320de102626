#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tornavela::cli {

// The folder of the running executable; empty when the system will not say.
std::filesystem::path executableFolder();

// The command line as UTF-8, whatever the system hands to main().
std::vector<std::string> utf8Arguments(int argc, char **argv);

// Lets the console show the UTF-8 that the command prints.
void useUtf8Console();

} // namespace tornavela::cli
