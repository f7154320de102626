#pragma once

// What the folder writer and the SCORM writer share: the files of a web version, gathered in
// memory before anything is written.

#include "tornavela/web_version.h"

#include <filesystem>
#include <functional>
#include <optional>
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

// A picture or sound of the package as the page finds it: by the lower-case name the
// activity files and lists use, in the file of the version that holds it, or none.
struct WebMedia
{
    std::string key;
    std::optional<std::string> file;
};

struct WebFiles
{
    std::string title;    // the package's name
    std::string language; // the code of the language its activities speak ("es", "ca"...)
    std::vector<WebFile> files;
    std::vector<std::string> missingSounds;
    std::string indexText;   // the package's index, in UTF-8
    std::string textMembers; // the activity files and lists, as the members of a JSON object
    std::vector<WebMedia> media;
};

// The data script the page reads before its own, with each picture or sound found through
// what `reference` gives for its file (a JSON value).
std::string dataScript(const WebFiles &web,
                       const std::function<std::string(const std::string &file)> &reference);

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

// The single-file version's page: index.html with the style sheet, the data and the page's
// script inline, each picture and sound a data: URI. Throws BuildError naming a page file
// that cannot be put inline.
std::string singleFilePage(const WebFiles &web, const std::filesystem::path &pageFolder);

// What a picture's or sound's bytes are, as a media type: by their content, not their name.
std::string mediaType(std::string_view bytes);
// The bytes as a data: URI of their media type, in base64.
std::string dataUri(std::string_view bytes);

// Puts the bytes whole at the place chosen for a SCORM package or a single-file version,
// replacing a file that `existing` does not take for ours only when told to: throws BuildError
// naming the chosen file otherwise, and when it cannot be written.
void writeFileWhole(const std::filesystem::path &chosen, std::string_view bytes, bool replaceOther,
                    ExistingFile (*existing)(const std::filesystem::path &));

// The failure of a file written whole, naming it, with the cause in her words.
[[noreturn]] void failWritingFile(const std::filesystem::path &file, const std::string &cause);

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
