#pragma once

#include "tornavela/utf8_path.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace tornavela::test {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder
{
public:
    TempFolder()
    {
        std::random_device seed;
        for (;;) {
            path_ = fs::temp_directory_path() / ("tornavela-test-" + std::to_string(seed()));
            if (fs::create_directory(path_))
                break;
        }
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

// A file's bytes; empty when it cannot be read.
inline std::string readBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Writes a file, making its folder; true when every byte was written.
inline bool writeBytes(const fs::path &file, const std::string &bytes)
{
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    return !out.fail();
}

// A file time `age` ago, in whole seconds: Windows' C library keeps file times in whole
// seconds, so a time with a fraction would read back different from the one set.
inline fs::file_time_type pastFileTime(std::chrono::hours age)
{
    return std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() - age);
}

// Names and contents of everything in a folder, to compare a folder before and after a run.
inline std::map<std::string, std::string> snapshot(const fs::path &folder)
{
    std::map<std::string, std::string> snapshot;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = pathToUtf8(fs::relative(entry.path(), folder));
        snapshot[name] = entry.is_regular_file() ? readBytes(entry.path()) : "<carpeta>";
    }
    return snapshot;
}

} // namespace tornavela::test
