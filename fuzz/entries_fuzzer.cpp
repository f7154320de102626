// An entries file's text: refused with a message, or entries whose fields are whole lines' parts.

#include "entries_file.h"
#include "tornavela/build_error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tornavela;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    try {
        for (const cli::Entry &entry : cli::parseEntries(text, "/carpeta", "«lista.txt»"))
            for (const std::string *field : {&entry.image, &entry.sound, &entry.name})
                if (field->find_first_of(std::string_view("\n\t\0", 3)) != std::string::npos)
                    std::abort();
    } catch (const BuildError &) {
    }
    return 0;
}
