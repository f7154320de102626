#pragma once

#include "tornavela/package_builder.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tornavela {

// Every name a package may write (all twelve per-name letters, whatever this package's count),
// its index, and the files of our own. A teacher's copy under one of them would be replaced.
bool isPackageFileName(std::string_view name, std::string_view indexName);

// A wanted name made safe to keep: composed; braces, characters Windows forbids, control
// characters and letters Windows-1252 cannot hold become "_"; so do trailing dots and blanks, the
// dot of a ".pac" ending (the folder would seem to hold another package) and a leading dot (the
// name of a hidden file); a device name gets "_" after its stem ("CON_.gif").
std::string safeFileName(std::string_view wanted);

// Whether two files hold the same bytes; a file that cannot be read is like no other.
bool sameContent(const std::filesystem::path &first, const std::filesystem::path &second);
bool sameContent(const IncomingFile &first, const IncomingFile &second);

// Names the copies of the teacher's files in one folder: each keeps its safe name unless a
// different file has it (in the folder, or given to an earlier copy), whatever the letter
// case, or a package file does; then "-2", "-3" ... go before the extension.
class CopyNamer
{
public:
    CopyNamer(const std::filesystem::path &folder, std::string_view indexName);

    struct Placement
    {
        std::string name;
        bool needsCopy; // false: the same content is in the folder under that name already
    };
    // Throws BuildError when no free name is left.
    Placement place(const IncomingFile &file);

    // The name an incoming file asks for before it is made safe.
    static std::string wantedName(const IncomingFile &file);

private:
    struct Claim
    {
        std::string name;
        const IncomingFile *file;
    };
    std::filesystem::path folder_;
    std::string indexName_;
    std::map<std::string, std::vector<std::string>> folderNames_; // folded key to names
    std::map<std::string, Claim> claims_;                         // folded key to copy
};

} // namespace tornavela
