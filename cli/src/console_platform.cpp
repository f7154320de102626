#include "console_platform.h"

#include <iostream>

#ifdef _WIN32
#include "tornavela/windows_header.h"
// Relies on the types <windows.h> declares.
#include <algorithm>
#include <shellapi.h>
#include <streambuf>
#endif

namespace tornavela::cli {

#ifdef _WIN32

namespace {

std::string toUtf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

std::wstring toWide(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int length = static_cast<int>(utf8.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
    return wide;
}

// The length of `text` without a letter cut short at its end: a flush can fall inside one, and
// its first bytes wait for the rest.
std::size_t completeUtf8Length(std::string_view text)
{
    const std::size_t lookBack = std::min<std::size_t>(3, text.size());
    for (std::size_t back = 1; back <= lookBack; ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? text.size() - back : text.size();
    }
    return text.size();
}

// Windows consoles show narrow text in their own code page (850 in a Spanish Windows), which
// would garble every accent of the UTF-8 messages; switching the console to UTF-8 instead would
// outlive the command and change what other programs show.
class ConsoleBuffer final : public std::streambuf
{
public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {}
    ~ConsoleBuffer() override { sync(); }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            pending_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char *text, std::streamsize count) override
    {
        pending_.append(text, static_cast<std::size_t>(count));
        return count;
    }

    int sync() override
    {
        const std::size_t complete = completeUtf8Length(pending_);
        const std::wstring wide = toWide(std::string_view(pending_).substr(0, complete));
        pending_.erase(0, complete);
        for (std::size_t done = 0; done < wide.size();) {
            DWORD written = 0;
            if (!WriteConsoleW(console_, wide.data() + done, static_cast<DWORD>(wide.size() - done),
                               &written, nullptr) ||
                written == 0)
                return -1;
            done += written;
        }
        return 0;
    }

private:
    HANDLE console_;
    std::string pending_;
};

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

} // namespace

// The narrow argv of Windows is in the ANSI code page and loses what it cannot hold.
std::vector<std::string> utf8Arguments(int, char **)
{
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (wide == nullptr)
        return arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(toUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

std::ostream &standardOutput()
{
    static ConsoleBuffer buffer(GetStdHandle(STD_OUTPUT_HANDLE));
    static std::ostream console(&buffer);
    static std::ostream &stream = isConsole(GetStdHandle(STD_OUTPUT_HANDLE)) ? console : std::cout;
    return stream;
}

std::ostream &standardError()
{
    static ConsoleBuffer buffer(GetStdHandle(STD_ERROR_HANDLE));
    static std::ostream console(&buffer);
    static std::ostream &stream = []() -> std::ostream & {
        if (!isConsole(GetStdHandle(STD_ERROR_HANDLE)))
            return std::cerr;
        console.setf(std::ios::unitbuf);
        return console;
    }();
    return stream;
}

#else

std::vector<std::string> utf8Arguments(int argc, char **argv)
{
    return {argv, argv + argc};
}

std::ostream &standardOutput()
{
    return std::cout;
}

std::ostream &standardError()
{
    return std::cerr;
}

#endif

} // namespace tornavela::cli
