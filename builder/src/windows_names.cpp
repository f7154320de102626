#include "windows_names.h"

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

std::string_view deviceStem(std::string_view name)
{
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    return stem;
}

bool isReservedDeviceName(std::string_view name)
{
    static const std::array<std::string_view, 6> plain = {"CON", "PRN",    "AUX",
                                                          "NUL", "CONIN$", "CONOUT$"};
    static const std::array<std::string_view, 13> digits = {"0", "1", "2", "3", "4", "5", "6",
                                                            "7", "8", "9", "¹", "²", "³"};
    const std::string upper = asciiUpper(deviceStem(name));
    if (std::find(plain.begin(), plain.end(), upper) != plain.end())
        return true;
    for (const std::string_view port : {"COM", "LPT"}) {
        if (upper.starts_with(port) && std::find(digits.begin(), digits.end(),
                                                 std::string_view(upper).substr(3)) != digits.end())
            return true;
    }
    return false;
}

bool isBareFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // A colon makes a drive ("C:x") or, on NTFS, a stream of another file.
    if (name.find_first_of("/\\:") != name.npos)
        return false;
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return false;
    return !isReservedDeviceName(name);
}

} // namespace tornavela
