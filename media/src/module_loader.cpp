/*
 * Loads optional media modules by file name, with LoadLibraryW and GetProcAddress on Windows and
 * dlopen and dlsym elsewhere. moduleSymbol tries the executable's folder, then the folder
 * TORNAVELA_MODULES_FROM_BINDIR names relative to it, and returns the first address found. Handles
 * are never closed, so addresses stay valid.
 */
#include "module_loader.h"

#include "tornavela/executable_folder.h"

#include <filesystem>

#ifdef _WIN32
#include "tornavela/windows_header.h"
#else
#include <dlfcn.h>
#endif

namespace tornavela::media {
namespace {

namespace fs = std::filesystem;

void *symbolOf(const fs::path &file, const char *symbol)
{
#ifdef _WIN32
    HMODULE module = LoadLibraryW(file.c_str());
    return module ? reinterpret_cast<void *>(GetProcAddress(module, symbol)) : nullptr;
#else
    // RTLD_NOW resolves every symbol at load, so a module missing a library fails here and not at
    // its first call.
    void *module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    return module ? dlsym(module, symbol) : nullptr;
#endif
}

} // namespace

std::string moduleFileName(std::string_view name)
{
    return std::string(name) + TORNAVELA_MODULE_SUFFIX;
}

void *moduleSymbol(std::string_view name, const char *symbol)
{
    const fs::path bin = executableFolder();
    const std::string fileName = moduleFileName(name);
    for (const fs::path &folder : {bin, (bin / TORNAVELA_MODULES_FROM_BINDIR).lexically_normal()}) {
        std::error_code error;
        // The error_code form makes an unreadable folder count as absent instead of throwing.
        if (fs::is_regular_file(folder / fileName, error))
            if (void *address = symbolOf(folder / fileName, symbol))
                return address;
    }
    return nullptr;
}

std::string missingModuleMessage(std::string_view whatCannotBeDone, std::string_view name)
{
    return std::string(whatCannotBeDone) + ": falta el módulo «" + moduleFileName(name) +
           "» junto al programa; vuelve a instalar Tornavela.";
}

} // namespace tornavela::media
