#include "tornavela/executable_folder.h"

#ifdef _WIN32
#include "tornavela/windows_header.h"

#include <string>
#endif

namespace tornavela {
namespace fs = std::filesystem;

#ifdef _WIN32

fs::path executableFolder()
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            return fs::path(buffer).parent_path();
        }
        buffer.resize(buffer.size() * 2);
    }
}

#else

fs::path executableFolder()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable.parent_path();
}

#endif

} // namespace tornavela
