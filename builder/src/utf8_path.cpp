#include "tornavela/utf8_path.h"

#include "encoding.h"
#include "tornavela/build_error.h"

#include <cstdio>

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

std::string escapedUtf8(std::string_view text)
{
    std::string shown;
    for (std::size_t offset = 0; offset < text.size();) {
        if (const auto decoded = decodeUtf8At(text, offset)) {
            shown += text.substr(offset, decoded->length);
            offset += decoded->length;
            continue;
        }
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[offset]));
        shown += escape;
        ++offset;
    }
    return shown;
}

std::string shownPath(const std::filesystem::path &path)
{
    return escapedUtf8(pathToUtf8(path));
}

std::string quotedPath(const std::filesystem::path &path)
{
    return inQuotes(shownPath(path));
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
