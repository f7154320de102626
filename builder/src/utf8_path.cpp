#include "tornavela/utf8_path.h"

#include "encoding.h"
#include "tornavela/build_error.h"

namespace tornavela {

std::filesystem::path pathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string pathToUtf8(const std::filesystem::path &path)
{
    // Windows takes "/" too, so a path given with it keeps it; shown to a teacher beside the
    // "\" that joining adds, it would read as two different kinds of path.
    std::filesystem::path native = path;
    native.make_preferred();
    const std::u8string text = native.u8string();
    return std::string(text.begin(), text.end());
}

std::string quotedPath(const std::filesystem::path &path)
{
    return inQuotes(pathToUtf8(path));
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        const auto decoded = decodeUtf8At(text, offset);
        if (!decoded)
            return false;
        offset += decoded->length;
    }
    return true;
}

} // namespace tornavela
