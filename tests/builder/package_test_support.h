#pragma once

#include "test_files.h"
#include "tornavela/package_builder.h"
#include "tornavela/utf8_path.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tornavela::test {

// The lines of a package text file, as raw bytes. Every line must end in CR LF, the last one
// included, and no bare CR or LF may appear; a violation fails the calling test.
inline std::vector<std::string> readLines(const fs::path &file)
{
    const std::string bytes = readBytes(file);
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

// The four stock files, pictures and sounds the player takes, each with content of its own so
// that a mix-up shows.
inline fs::path makeStockFolder(const fs::path &folder)
{
    fs::create_directories(folder);
    for (const std::string name : StockFiles) {
        const std::string content = "contenido de serie de " + name + "\x87\xFF";
        writeBytes(folder / name, name.ends_with(".gif") ? gifBytes(148, 84, content)
                                                         : waveBytes(1, 1, 16, content));
    }
    return folder;
}

// makeStockFolder with the praise sounds of every other language in its subfolder ("ca"), each
// with content of its own, so that a sound of the wrong language shows.
inline fs::path makeStockFolderOfEveryLanguage(const fs::path &folder)
{
    makeStockFolder(folder);
    for (const ActivityLanguage language : ActivityLanguages) {
        if (language == ActivityLanguage::Spanish)
            continue;
        const std::string code(languageCode(language));
        fs::create_directories(folder / code);
        for (const std::string name : PraiseSounds)
            writeBytes(folder / code / name, waveBytes(1, 1, 16, code + " " + name));
    }
    return folder;
}

// The copies the lists name, as the wizard leaves them in the folder, each with content of its
// own.
inline void placeCopies(const fs::path &folder, const PackageLists &lists)
{
    for (const auto *list : {&lists.pictureFiles, &lists.soundFiles})
        for (const std::string &name : *list)
            writeBytes(folder / pathFromUtf8(name), "copia de " + name);
}

// Gives a file of the folder a name that differs only in letter case. Through a third name:
// Wine takes such a rename for one that changes nothing, and leaves the old name.
inline void renameChangingCase(const fs::path &folder, const std::string &from,
                               const std::string &to)
{
    const fs::path between = folder / "cambiando-mayusculas.tmp";
    fs::rename(folder / pathFromUtf8(from), between);
    fs::rename(between, folder / pathFromUtf8(to));
}

} // namespace tornavela::test
