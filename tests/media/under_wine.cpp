/*
 * Tells whether the code runs under Wine, by finding Wine's own export in ntdll.
 */
#include "media_test_support.h"
#include "tornavela/windows_header.h"

namespace tornavela::test {

bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

} // namespace tornavela::test
