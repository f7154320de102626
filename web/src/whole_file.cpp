// One file of the web version's, the SCORM zip or the single page, put at the place the
// teacher chose in one step: written under a name unique to the run beside it, then renamed
// over, under the folder's lock as the package builder takes it.

#include "file_ops.h"
#include "package_folder.h"
#include "tornavela/build_error.h"
#include "tornavela/package_builder.h"
#include "tornavela/utf8_path.h"
#include "web_writing.h"

namespace tornavela {
namespace fs = std::filesystem;
namespace {

// Leftovers of a run of ours that was stopped before its file took its place.
void removeLeftovers(const fs::path &file)
{
    const std::string name = pathToUtf8(file.filename());
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string entryName = pathToUtf8(entry->path().filename());
        std::error_code statusError;
        if (isTemporaryName(entryName) && temporaryTarget(entryName) == name &&
            entry->symlink_status(statusError).type() == fs::file_type::regular)
            leftovers.push_back(entry->path());
    }
    for (const fs::path &leftover : leftovers)
        fs::remove(leftover, error);
}

} // namespace

[[noreturn]] void failWritingFile(const fs::path &file, const std::string &cause)
{
    throw BuildError("No se ha podido escribir " + quotedPath(file) + ": " + cause + ".");
}

void writeFileWhole(const fs::path &chosen, std::string_view bytes, bool replaceOther,
                    ExistingFile (*existing)(const fs::path &))
{
    const fs::path file = destinationPath(chosen);
    const fs::path folder = file.parent_path();
    const FolderLock lock(folder, DefaultLockWait);
    if (!replaceOther && existing(file) == ExistingFile::Other)
        throw BuildError("Ya hay un archivo " + quotedPath(file) +
                         " que no ha hecho Tornavela: no se ha reemplazado.");
    removeLeftovers(file);
    TemporaryFile temporary(file);
    temporary.write(bytes);
    if (const std::error_code error = temporary.moveOver(file))
        failWritingFile(file, writeFailureCause(error, folder));
    syncFolder(folder);
}

} // namespace tornavela
