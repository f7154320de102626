#include "tornavela/package_builder.h"

#include "activity_format.h"
#include "catalogue.h"
#include "copy_names.h"
#include "encoding.h"
#include "package_checks.h"
#include "package_folder.h"
#include "package_index.h"
#include "tornavela/file_writer.h"
#include "tornavela/utf8_path.h"
#include "unicode_text.h"

#include <algorithm>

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

} // namespace

OtherPackageError::OtherPackageError(std::vector<std::string> indexNames)
    : BuildError("La carpeta ya contiene " +
                 std::string(indexNames.size() == 1 ? "el paquete " : "los paquetes ") +
                 joinedNames(indexNames) + "."),
      indexNames_(std::move(indexNames))
{}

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
    std::string indexText = packageHeader(row.word);
    for (const PackageActivity &activity : activityCatalogue(row, lists)) {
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
        write.stageCopy(request.stockFolder / name, name);
    for (const std::string &name : indexes.sameUnderOtherCase)
        write.removeOnCommit(name);
    for (const std::string &name : indexes.otherPackages)
        write.removeOnCommit(name);

    result.filesWritten = write.commit();
    result.indexPath = folder / pathFromUtf8(indexName);
    return result;
}

} // namespace tornavela
