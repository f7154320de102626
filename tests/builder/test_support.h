#pragma once

#include "tornavela/package_builder.h"
#include "tornavela/utf8_path.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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

inline std::string ReadBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const fs::path &file, const std::string &bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The lines of a package text file, as raw bytes. Every line must end in CR LF, the last one
// included, and no bare CR or LF may appear; a violation fails the calling test.
inline std::vector<std::string> ReadLines(const fs::path &file)
{
    const std::string bytes = ReadBytes(file);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << file << " does not end in CR LF";
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    for (const std::string &line : lines)
        if (line.find_first_of("\r\n") != std::string::npos)
            ADD_FAILURE() << file << " holds a bare CR or LF in line «" << line << "»";
    return lines;
}

// Names and contents of everything in a folder, to compare a folder before and after a run.
inline std::map<std::string, std::string> Snapshot(const fs::path &folder)
{
    std::map<std::string, std::string> snapshot;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = PathToUtf8(fs::relative(entry.path(), folder));
        snapshot[name] = entry.is_regular_file() ? ReadBytes(entry.path()) : "<carpeta>";
    }
    return snapshot;
}

// The four stock files, each with content of its own so that a mix-up shows.
inline fs::path MakeStockFolder(const fs::path &folder)
{
    fs::create_directories(folder);
    for (const char *name : StockFiles)
        WriteBytes(folder / name, std::string("contenido de serie de ") + name + "\x87\xFF");
    return folder;
}

} // namespace tornavela::test
