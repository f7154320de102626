#include "file_names.h"

#include "encoding.h"

#include <algorithm>
#include <array>

namespace tornavela {
namespace {

std::string asciiUpper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    return upper;
}

} // namespace

bool isReservedDeviceName(std::string_view name)
{
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    static const std::array<std::string_view, 6> plain = {"CON", "PRN",    "AUX",
                                                          "NUL", "CONIN$", "CONOUT$"};
    static const std::array<std::string_view, 13> digits = {"0", "1", "2", "3", "4", "5", "6",
                                                            "7", "8", "9", "¹", "²", "³"};
    const std::string upper = asciiUpper(stem);
    if (std::find(plain.begin(), plain.end(), upper) != plain.end())
        return true;
    for (const std::string_view port : {"COM", "LPT"}) {
        if (upper.starts_with(port) && std::find(digits.begin(), digits.end(),
                                                 std::string_view(upper).substr(3)) != digits.end())
            return true;
    }
    return false;
}

std::string foldLetterCase(std::string_view name)
{
    std::string folded;
    folded.reserve(name.size());
    std::size_t offset = 0;
    while (offset < name.size()) {
        const auto decoded = decodeUtf8At(name, offset);
        if (!decoded) {
            folded.push_back(name[offset++]);
            continue;
        }
        char32_t c = decoded->codePoint;
        // U+00D7 (×) sits among the capitals but has no small form.
        if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            c += 0x20;
        appendUtf8(folded, c);
        offset += decoded->length;
    }
    return folded;
}

} // namespace tornavela
