#include "build_command.h"
#include "console_platform.h"

#include <iostream>

int main(int argc, char **argv)
{
    tornavela::cli::useUtf8Console();
    return tornavela::cli::runBuildCommand(tornavela::cli::utf8Arguments(argc, argv),
                                           tornavela::cli::executableFolder(), std::cout,
                                           std::cerr);
}
