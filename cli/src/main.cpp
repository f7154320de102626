#include "build_command.h"
#include "console_platform.h"

int main(int argc, char **argv)
{
    using namespace tornavela::cli;
    return runBuildCommand(utf8Arguments(argc, argv), executableFolder(), standardOutput(),
                           standardError());
}
