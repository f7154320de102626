#include "unicode_text.h"

#include "encoding.h"
#include "tornavela/utf8_path.h"

#ifdef _WIN32
#include <windows.h>
#include <winnls.h>
#else
#include <cstdlib>
#include <memory>
#include <utf8proc.h>
#endif

namespace tornavela {

#ifdef _WIN32
// The Windows build goes without utf8proc: the system's own normalisation and case mapping
// are the ones its file system uses anyway.
namespace {

std::wstring wideFromUtf8(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                           static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                        wide.data(), length);
    return wide;
}

std::string utf8FromWide(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

WORD characterType(DWORD infoType, char32_t codePoint)
{
    if (codePoint > 0xFFFF)
        return 0;
    const wchar_t unit = static_cast<wchar_t>(codePoint);
    WORD type = 0;
    GetStringTypeW(infoType, &unit, 1, &type);
    return type;
}

} // namespace

std::optional<std::string> composedUtf8(std::string_view utf8)
{
    if (!isValidUtf8(utf8))
        return std::nullopt;
    const std::wstring wide = wideFromUtf8(utf8);
    if (wide.empty())
        return std::string();
    int size =
        NormalizeString(NormalizationC, wide.data(), static_cast<int>(wide.size()), nullptr, 0);
    for (int attempt = 0; attempt < 4 && size > 0; ++attempt) {
        std::wstring composed(static_cast<std::size_t>(size), L'\0');
        const int written = NormalizeString(NormalizationC, wide.data(),
                                            static_cast<int>(wide.size()), composed.data(), size);
        if (written > 0) {
            composed.resize(static_cast<std::size_t>(written));
            return utf8FromWide(composed);
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            break;
        size = -written;
    }
    return std::string(utf8);
}

std::string caseFoldedKey(std::string_view utf8)
{
    const std::optional<std::string> composed = composedUtf8(utf8);
    if (!composed)
        return std::string(utf8);
    const std::wstring wide = wideFromUtf8(*composed);
    if (wide.empty())
        return {};
    std::wstring upper(wide.size(), L'\0');
    const int written = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.data(),
                                      static_cast<int>(wide.size()), upper.data(),
                                      static_cast<int>(upper.size()), nullptr, nullptr, 0);
    return written > 0 ? utf8FromWide(std::wstring_view(upper.data(), written)) : *composed;
}

CharacterLook characterLook(char32_t codePoint)
{
    if ((codePoint >= 0xE000 && codePoint <= 0xF8FF) || codePoint >= 0xF0000)
        return CharacterLook::Unknown;
    if (characterType(CT_CTYPE3, codePoint) & (C3_NONSPACING | C3_DIACRITIC))
        return CharacterLook::LoneAccent;
    if (isBlank(codePoint) && codePoint != U' ')
        return CharacterLook::Space;
    if ((codePoint >= 0x200B && codePoint <= 0x200F) ||
        (codePoint >= 0x202A && codePoint <= 0x202E) ||
        (codePoint >= 0x2060 && codePoint <= 0x2064) || codePoint == 0xFEFF || codePoint == 0xAD)
        return CharacterLook::Invisible;
    return CharacterLook::Visible;
}

bool isBlank(char32_t codePoint)
{
    return codePoint == U' ' || codePoint == U'\t' ||
           (characterType(CT_CTYPE1, codePoint) & (C1_SPACE | C1_BLANK)) != 0;
}

#else

namespace {

struct FreeDeleter
{
    void operator()(utf8proc_uint8_t *bytes) const { std::free(bytes); }
};

std::optional<std::string> mapped(std::string_view utf8, int options)
{
    utf8proc_uint8_t *result = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t *>(utf8.data()),
                     static_cast<utf8proc_ssize_t>(utf8.size()), &result,
                     static_cast<utf8proc_option_t>(options));
    const std::unique_ptr<utf8proc_uint8_t, FreeDeleter> owner(result);
    if (length < 0)
        return std::nullopt;
    return std::string(reinterpret_cast<const char *>(result), static_cast<std::size_t>(length));
}

} // namespace

std::optional<std::string> composedUtf8(std::string_view utf8)
{
    if (utf8.empty())
        return std::string();
    return mapped(utf8, UTF8PROC_STABLE | UTF8PROC_COMPOSE);
}

std::string caseFoldedKey(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    return mapped(utf8, UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD)
        .value_or(std::string(utf8));
}

CharacterLook characterLook(char32_t codePoint)
{
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(codePoint))) {
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
        return CharacterLook::LoneAccent;
    case UTF8PROC_CATEGORY_CF:
        return CharacterLook::Invisible;
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
        return CharacterLook::Space;
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_CS:
        return CharacterLook::Unknown;
    default:
        return CharacterLook::Visible;
    }
}

bool isBlank(char32_t codePoint)
{
    return codePoint == U'\t' ||
           utf8proc_category(static_cast<utf8proc_int32_t>(codePoint)) == UTF8PROC_CATEGORY_ZS;
}

#endif

} // namespace tornavela
