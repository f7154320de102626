// A web version's list of its files, as an earlier version's folder or zip gives it: read back,
// it is refused or names only bare file names of the folder, each once, and written again it
// reads back the same.

#include "version_list.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tornavela;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<std::vector<std::string>> names = parseVersionList(text);
    if (!names)
        return 0;
    std::set<std::string> seen;
    for (const std::string &name : *names)
        if (!isVersionFileName(name) || name.find_first_of("/\\\n") != std::string::npos ||
            name == "." || name == ".." || !seen.insert(name).second)
            std::abort();
    if (parseVersionList(versionListText(*names)) != names)
        std::abort();
    return 0;
}
