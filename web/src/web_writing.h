#pragma once

// What the folder writer and the SCORM writer share: the files of a web version, gathered in
// memory before anything is written.

#include "tornavela/web_version.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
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

// A file that comes with the program, read whole; a missing or unreadable one throws
// BuildError asking to install the program again.
std::string readProgramFile(const std::filesystem::path &file);

// A bare UTF-8 file name as a relative URI reference: every byte but the unreserved letters,
// digits, "-", ".", "_" and "~" percent-encoded.
std::string uriReference(std::string_view utf8Name);

// A JSON string literal of UTF-8 text, safe inside a classic script.
std::string jsonString(std::string_view utf8);

// The page's files, the package's pictures and sounds and the data script. Throws BuildError
// with the reader's messages for a package it does not accept.
WebFiles collectWebFiles(const std::filesystem::path &indexPath, const WebVersionOptions &options);

// Puts the files in the folder whole, replacing an earlier web version there and keeping
// whatever else the folder holds.
void writeFolderWhole(const std::filesystem::path &folder, const std::vector<WebFile> &files);

// The target a temporary file of ours stands for, given a name isTemporaryName takes:
// ".<target>.<id>.tmp" gives "<target>".
std::string temporaryTarget(std::string_view temporaryName);

// A folder or zip chosen for a version as the writers take it: absolute, without "." or ".."
// steps or a trailing separator, so that its parent is the folder it lies in.
std::filesystem::path destinationPath(const std::filesystem::path &chosen);

// Why writing into `folder` failed, in the teacher's words, for the end of a sentence that names
// what she chose: a full disk and a folder she may not write in are said as such.
std::string writeFailureCause(const std::error_code &error, const std::filesystem::path &folder);

} // namespace tornavela
