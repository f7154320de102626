#pragma once

// What the folder writer and the SCORM writer share: the files of a web version, gathered in
// memory before anything is written.

#include "tornavela/web_version.h"

#include <string>
#include <string_view>
#include <vector>

namespace tornavela {

struct WebFile
{
    std::string name; // bare UTF-8 file name
    std::string bytes;
};

struct WebFiles
{
    std::string title; // the package's name
    std::vector<WebFile> files;
    std::vector<std::string> missingSounds;
};

// A JSON string literal of UTF-8 text, safe inside a classic script.
std::string jsonString(std::string_view utf8);

// The page's files, the package's pictures and sounds and the data script. Throws BuildError
// with the reader's messages for a package it does not accept.
WebFiles collectWebFiles(const std::filesystem::path &indexPath, const WebVersionOptions &options);

// Puts the files in the folder whole, replacing an earlier web version there.
void writeFolderWhole(const std::filesystem::path &folder, const std::vector<WebFile> &files);

} // namespace tornavela
