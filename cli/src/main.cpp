#include "build_command.h"
#include "platform.h"

#include <iostream>

int main(int argc, char **argv)
{
    tornavela::cli::UseUtf8Console();
    return tornavela::cli::RunBuildCommand(tornavela::cli::Utf8Arguments(argc, argv),
                                           tornavela::cli::ExecutableFolder(), std::cout,
                                           std::cerr);
}
