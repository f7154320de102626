// Prints the console's output code page, so that a script can tell whether a program run in
// the same console left it changed. Plain ASCII: the console shows bytes in that code page.
#include <cstdio>
#include <windows.h>

int main()
{
    std::printf("code-page=%u\n", GetConsoleOutputCP());
    return 0;
}
