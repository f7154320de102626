#include "tornavela/stock_folder.h"

#include "tornavela/package_builder.h"

#include <algorithm>
#include <iterator>

#ifndef TORNAVELA_DATA_FROM_BINDIR
#define TORNAVELA_DATA_FROM_BINDIR "../share/tornavela"
#endif

namespace tornavela {
namespace fs = std::filesystem;
namespace {

bool holdsStockFiles(const fs::path &folder)
{
    return std::all_of(std::begin(StockFiles), std::end(StockFiles), [&folder](const char *name) {
        std::error_code error;
        return fs::is_regular_file(folder / name, error);
    });
}

} // namespace

fs::path installedDataFolder(const fs::path &executableFolder)
{
    return (executableFolder / TORNAVELA_DATA_FROM_BINDIR).lexically_normal();
}

fs::path defaultStockFolder(const fs::path &executableFolder)
{
    const fs::path installed = installedDataFolder(executableFolder);
    if (!holdsStockFiles(executableFolder) && holdsStockFiles(installed))
        return installed;
    return executableFolder;
}

} // namespace tornavela
