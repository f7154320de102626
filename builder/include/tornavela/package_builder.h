#pragma once

#include "tornavela/activity_language.h"
#include "tornavela/build_error.h"
#include "tornavela/names_count.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tornavela {

// The three lists of a package: entry i of each belongs to name i + 1.
struct PackageLists
{
    std::vector<std::string> pictureFiles; // bare file names, UTF-8
    std::vector<std::string> soundFiles;   // bare file names, UTF-8
    std::vector<std::string> names;        // names as typed, UTF-8
};

// A picture or sound that goes into the package folder: the teacher's file copied byte for
// byte, or ready bytes (a converted picture or sound) written under the wanted name.
struct IncomingFile
{
    std::filesystem::path source;          // the teacher's file, named in messages
    std::string wantedName = {};           // UTF-8 bare name; empty means the source's own name
    std::optional<std::string> bytes = {}; // when set, written instead of the source's content
};

// How long a build waits for another one writing into the same folder before it gives up.
inline constexpr std::chrono::milliseconds DefaultLockWait{10000};

// Everything a package is made of.
struct PackageRequest
{
    std::filesystem::path folder;
    NamesCountRow count;
    std::string packageName; // UTF-8; empty means DefaultPackageName; a ".pac" ending is dropped
    // Pictures and sounds name copies already in the folder (a package rebuilt where it is),
    // unless incoming files are given below.
    PackageLists lists;
    // Holds StockFiles, the praise sounds in Spanish; those of another language are in its
    // subfolder named by the language's code ("ca/Bien3.wav").
    std::filesystem::path stockFolder;
    // When not empty, one per name: the build copies them in with the rest of the package,
    // names each copy, and the lists it writes name the copies (lists.pictureFiles and
    // lists.soundFiles are not read).
    std::vector<IncomingFile> incomingPictures = {};
    std::vector<IncomingFile> incomingSounds = {};
    // Another package's index in the folder is removed instead of refusing the build.
    bool replaceOtherPackages = false;
    std::chrono::milliseconds lockWait = DefaultLockWait;
    // What the activities say to the children, and the praise sounds they play, are in this
    // language. The files' names and format are the same in all of them.
    ActivityLanguage language = ActivityLanguage::Spanish;
    // When set, the praise sounds are taken from here, whatever the language: a package read
    // back from its folder names that folder, whose sounds already speak its language.
    std::filesystem::path praiseFolder = {};
};

struct PackageResult
{
    std::filesystem::path indexPath;
    std::vector<std::filesystem::path> filesWritten; // in the order put in place
    PackageLists lists;                              // as written: composed, naming the copies
};

// The folder holds the index of a different package, which shares this one's activity files
// and word lists and would be broken by it.
class OtherPackageError : public BuildError
{
public:
    explicit OtherPackageError(std::vector<std::string> indexNames);
    // UTF-8 file names, "Otro.pac".
    const std::vector<std::string> &indexNames() const { return indexNames_; }

private:
    std::vector<std::string> indexNames_;
};

inline constexpr std::string_view DefaultPackageName = "Nombres";

// The four files every package receives, copied from the stock folder in this order.
inline constexpr const char *StockFiles[] = {"Bien3.wav", "Estupend.wav", "Clipbrd.gif",
                                             "Blkbrd.gif"};

// The praise sounds every package plays, under these names in every language.
inline constexpr const char *PraiseSounds[] = {"Bien3.wav", "Estupend.wav"};

// The folder a build takes one of StockFiles from: a praise sound from the praise folder when
// the request gives one, else from the stock folder's subfolder of the language (the stock
// folder itself for Spanish); a picture from the stock folder.
std::filesystem::path stockFileFolder(const PackageRequest &request, std::string_view name);

// The name the index is written under, without ".pac": the request's, composed and without a
// ".pac" ending, or DefaultPackageName.
std::string effectivePackageName(const PackageRequest &request);
// The same for a name as the teacher gives it.
std::string effectivePackageName(std::string_view requested);

// Writes a complete package, or nothing. Every check comes first; then every file is written
// under a temporary name and flushed, a journal in the folder records what is to be put in
// place, and only then are the files renamed over their targets. A refused or failed build
// throws BuildError and leaves the folder as it was; a build killed on the way is completed or
// undone by the next one in that folder. Builds into one folder take turns (a lock file).
PackageResult buildPackage(const PackageRequest &request);

// What a build into the folder does first: with the folder locked, completes a build that was
// stopped after its journal was in place, or clears what one stopped before left. Throws
// BuildError when that fails, or when the folder holds a journal that is not a build's own (which
// is then left as it is). Whatever reads a package in order to write it again starts here.
void finishInterruptedBuild(const std::filesystem::path &folder,
                            std::chrono::milliseconds lockWait = DefaultLockWait);

// The checks buildPackage makes before writing anything; each throws BuildError naming the
// first culprit. checkPackageContents needs no destination folder, so a caller that has to
// make the folder first (the command line) can refuse without leaving one behind.
void checkDestinationFolder(const std::filesystem::path &folder);
void checkPackageContents(const PackageRequest &request);

} // namespace tornavela
