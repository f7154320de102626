#include "tornavela/package_builder.h"

#include "activity_format.h"
#include "catalogue.h"
#include "copy_names.h"
#include "encoding.h"
#include "package_checks.h"
#include "package_folder.h"
#include "package_index.h"
#include "tornavela/file_writer.h"
#include "tornavela/package_reader.h"
#include "tornavela/player_formats.h"
#include "tornavela/utf8_path.h"
#include "unicode_text.h"
#include "windows_names.h"

#include <algorithm>
#include <map>
#include <set>

namespace tornavela {
namespace fs = std::filesystem;
namespace {

std::string joinedNames(const std::vector<std::string> &names)
{
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            joined += i + 1 == names.size() ? " y " : ", ";
        joined += inQuotes(names[i]);
    }
    return joined;
}

// Indexes in the folder other than this package's own: of a different package, or this one's
// under another letter case (a second index of the same package on a case-sensitive disk).
struct IndexesFound
{
    std::vector<std::string> otherPackages;
    std::vector<std::string> sameUnderOtherCase;
};

IndexesFound indexesIn(const fs::path &folder, const std::string &indexName)
{
    IndexesFound found;
    const std::string key = caseFoldedKey(indexName);
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = pathToUtf8(entry->path().filename());
        if (name == indexName || !hasIndexEnding(name) || isTemporaryName(name) ||
            entry->is_directory(error))
            continue;
        (caseFoldedKey(name) == key ? found.sameUnderOtherCase : found.otherPackages)
            .push_back(name);
    }
    std::sort(found.otherPackages.begin(), found.otherPackages.end());
    return found;
}

// A folder where a file is to go cannot be replaced by it; found before anything is written.
void checkTargetIsFree(const fs::path &target)
{
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(target, error)))
        failWriting(target, std::make_error_code(std::errc::is_a_directory));
    if (const std::error_code locked = replaceBlocker(target))
        failWriting(target, locked);
}

std::vector<std::string> composedList(const std::vector<std::string> &texts)
{
    std::vector<std::string> composed;
    for (const std::string &text : texts)
        composed.push_back(composedUtf8(text).value_or(text));
    return composed;
}

struct PackageFile
{
    std::string name;
    std::string bytes;
};

// The regular files of a folder, by the key under which Windows takes two names for one file.
std::map<std::string, std::vector<std::string>> regularFilesByKey(const fs::path &folder)
{
    std::map<std::string, std::vector<std::string>> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code statusError;
        if (!fs::is_regular_file(entry->symlink_status(statusError)) || statusError)
            continue;
        const std::string name = pathToUtf8(entry->path().filename());
        files[caseFoldedKey(name)].push_back(name);
    }
    return files;
}

bool isSourceOfIncoming(const fs::path &file, const PackageRequest &request)
{
    for (const auto *incoming : {&request.incomingPictures, &request.incomingSounds})
        for (const IncomingFile &source : *incoming) {
            std::error_code error;
            if (fs::equivalent(file, source.source, error) && !error)
                return true;
        }
    return false;
}

// The pictures and sounds that the package in the folder, about to be replaced, names and the
// new one does not: its word lists and activities are read before they are written over. Each is
// found as the player finds it (under another letter case too, when only one file answers to
// it). Never a file the new package names in any letter case, nor a package file, a stock file
// or another index, nor the source of an incoming file (a picture picked from this very folder),
// nor one that Windows would refuse to remove (read-only).
std::vector<std::string> replacedMedia(const PackageRequest &request, const std::string &indexName,
                                       const IndexesFound &indexes, const PackageLists &lists)
{
    const fs::path &folder = request.folder;
    std::vector<std::string> oldIndexes = indexes.sameUnderOtherCase;
    oldIndexes.insert(oldIndexes.end(), indexes.otherPackages.begin(), indexes.otherPackages.end());
    std::error_code error;
    if (fs::is_regular_file(fs::symlink_status(folder / pathFromUtf8(indexName), error)))
        oldIndexes.push_back(indexName);
    if (oldIndexes.empty())
        return {};

    std::vector<std::string> oldNames;
    for (const std::string &index : oldIndexes)
        for (const std::string &name : checkPackage(folder / pathFromUtf8(index)).mediaNames)
            oldNames.push_back(name);
    std::set<std::string> newKeys;
    for (const auto *list : {&lists.pictureFiles, &lists.soundFiles})
        for (const std::string &name : *list)
            newKeys.insert(caseFoldedKey(name));

    const std::map<std::string, std::vector<std::string>> files = regularFilesByKey(folder);
    std::vector<std::string> replaced;
    for (const std::string &oldName : oldNames) {
        const std::string key = caseFoldedKey(oldName);
        const auto found = files.find(key);
        if (!isBareFileName(oldName) || newKeys.contains(key) || found == files.end())
            continue;
        const std::vector<std::string> &namesake = found->second;
        const bool exact = std::find(namesake.begin(), namesake.end(), oldName) != namesake.end();
        if (!exact && namesake.size() != 1)
            continue; // the player would find one of them, and which is not for us to guess
        const std::string &name = exact ? oldName : namesake.front();
        const fs::path file = folder / pathFromUtf8(name);
        if (mediaFileKind(name) == MediaFileKind::None || isPackageFileName(name, indexName) ||
            hasIndexEnding(name) || isSourceOfIncoming(file, request) || replaceBlocker(file) ||
            std::find(replaced.begin(), replaced.end(), name) != replaced.end())
            continue;
        replaced.push_back(name);
    }
    return replaced;
}

} // namespace

OtherPackageError::OtherPackageError(std::vector<std::string> indexNames)
    : BuildError("La carpeta ya contiene " +
                 std::string(indexNames.size() == 1 ? "el paquete " : "los paquetes ") +
                 joinedNames(indexNames) + "."),
      indexNames_(std::move(indexNames))
{}

fs::path stockFileFolder(const PackageRequest &request, std::string_view name)
{
    const bool praise =
        std::find(std::begin(PraiseSounds), std::end(PraiseSounds), name) != std::end(PraiseSounds);
    if (!praise)
        return request.stockFolder;
    if (!request.praiseFolder.empty())
        return request.praiseFolder;
    if (request.language == ActivityLanguage::Spanish)
        return request.stockFolder;
    return request.stockFolder / languageCode(request.language);
}

std::string effectivePackageName(std::string_view requested)
{
    const std::string name = packageBaseName(requested);
    return name.empty() ? std::string(DefaultPackageName) : name;
}

std::string effectivePackageName(const PackageRequest &request)
{
    return effectivePackageName(request.packageName);
}

void finishInterruptedBuild(const fs::path &folder, std::chrono::milliseconds lockWait)
{
    const FolderLock lock(folder, lockWait);
    recoverFolder(folder);
}

PackageResult buildPackage(const PackageRequest &request)
{
    checkDestinationFolder(request.folder);
    const FolderLock lock(request.folder, request.lockWait);
    recoverFolder(request.folder);
    checkPackageContents(request);

    const fs::path &folder = request.folder;
    const std::string indexName = effectivePackageName(request) + ".pac";
    const IndexesFound indexes = indexesIn(folder, indexName);
    if (!indexes.otherPackages.empty() && !request.replaceOtherPackages)
        throw OtherPackageError(indexes.otherPackages);

    PackageResult result;
    PackageLists &lists = result.lists;
    lists.names = composedList(request.lists.names);

    // The teacher's files first: their names go into the activities and the lists.
    std::vector<std::pair<const IncomingFile *, std::string>> copies;
    if (hasIncomingFiles(request)) {
        CopyNamer namer(folder, indexName);
        const auto place = [&](const IncomingFile &file, std::vector<std::string> &list,
                               const char *subject, std::size_t number) {
            const CopyNamer::Placement placement = namer.place(file);
            checkNameFits(folder, placement.name,
                          subject + (" " + std::to_string(number)) + " (" +
                              inQuotes(placement.name) + ")");
            list.push_back(placement.name);
            if (placement.needsCopy)
                copies.emplace_back(&file, placement.name);
        };
        for (std::size_t k = 0; k < request.incomingPictures.size(); ++k) {
            place(request.incomingPictures[k], lists.pictureFiles, "El archivo de imagen", k + 1);
            place(request.incomingSounds[k], lists.soundFiles, "El archivo de sonido", k + 1);
        }
    } else {
        lists.pictureFiles = request.lists.pictureFiles;
        lists.soundFiles = request.lists.soundFiles;
        checkCopiesInFolder(folder, lists);
    }

    // Every file's text is made before the first one is written.
    const NamesCountRow &row = request.count;
    const ActivityFormat format;
    std::vector<PackageFile> files;
    std::string indexText = packageHeader(row, request.language);
    for (const PackageActivity &activity : activityCatalogue(row, lists, request.language)) {
        files.push_back({activity.fileName, format.assemble(activity.values)});
        indexText += activity.fileName + "\r\n";
    }
    files.push_back({indexName, toWindows1252(indexText)});
    for (const WordList &wordList : wordLists(lists, row.count))
        files.push_back({std::string(wordList.fileName), toWindows1252(wordList.text)});

    for (const auto &[file, name] : copies)
        checkTargetIsFree(folder / pathFromUtf8(name));
    for (const PackageFile &file : files)
        checkTargetIsFree(folder / pathFromUtf8(file.name));
    for (const char *name : StockFiles)
        checkTargetIsFree(folder / name);
    const std::vector<std::string> replaced = replacedMedia(request, indexName, indexes, lists);

    PackageWrite write(folder);
    for (const auto &[file, name] : copies) {
        if (file->bytes)
            write.stageBytes(name, *file->bytes);
        else
            write.stageCopy(file->source, name);
    }
    for (const PackageFile &file : files)
        write.stageBytes(file.name, file.bytes);
    for (const char *name : StockFiles)
        write.stageCopy(stockFileFolder(request, name) / name, name);
    for (const std::string &name : indexes.sameUnderOtherCase)
        write.removeOnCommit(name);
    for (const std::string &name : indexes.otherPackages)
        write.removeOnCommit(name);
    for (const std::string &name : replaced)
        write.dropOnCommit(name);

    result.filesWritten = write.commit();
    result.indexPath = folder / pathFromUtf8(indexName);
    return result;
}

} // namespace tornavela
