// The web version's folder: which folder is an earlier version of ours, and how a new version
// takes its place.
//
// A new version is written into the chosen folder itself, file by file under names unique to
// the run, and not into a new folder that then takes the old one's place. Swapping folders
// would have to carry the teacher's own files (a note, her photos) across into the new folder,
// and a run stopped half-way would leave them in a hidden folder she never chose; writing in
// place never moves them at all. The folder's list of our files is rewritten before anything
// else so that it names every file of ours the folder may hold at any moment (the old and the
// new ones together), then shortened to the new version once the old files are gone: whatever
// stops the run, the next one still knows which files are its own, and nothing the list does
// not name is ever replaced or removed. Runs into one folder take turns under the package
// builder's lock, so two of them never write into one version at once, and a run that reports
// success has put every file of its version in place.

#include "file_ops.h"
#include "package_folder.h"
#include "tornavela/build_error.h"
#include "tornavela/file_writer.h"
#include "tornavela/package_builder.h"
#include "tornavela/utf8_path.h"
#include "version_list.h"
#include "web_writing.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <set>

namespace tornavela {
namespace fs = std::filesystem;
namespace {

// What is at the place chosen for a web version.
struct FoundVersion
{
    enum class Kind
    {
        Missing,
        Empty, // a folder with nothing in it but what a stopped run of ours left
        Ours,  // a folder holding a whole list of ours: an earlier version, maybe with her files
        Other, // a folder of someone else's
        NotFolder,
    };
    Kind kind = Kind::Missing;
    std::vector<std::string> names;  // Ours: the files the list names
    std::vector<fs::path> leftovers; // temporary files of ours a stopped run left inside
};

std::string quotedName(std::string_view name)
{
    return "«" + escapedUtf8(name) + "»";
}

[[noreturn]] void failWritingFolder(const fs::path &folder, const fs::path &where,
                                    const std::error_code &error)
{
    throw BuildError("No se ha podido escribir la versión web en la carpeta " + quotedPath(folder) +
                     ": " + writeFailureCause(error, where) + ".");
}

std::optional<std::vector<std::string>> readVersionList(const fs::path &folder)
{
    // A link or a FIFO in its place is not a list this program wrote.
    const FoundFile found = openFoundFile(folder / VersionListName);
    if (!found.file)
        return std::nullopt;
    const FileBytes bytes = readFileBytes(found.file.get(), LargestVersionList);
    if (bytes.error || bytes.tooLarge)
        return std::nullopt;
    return parseVersionList(bytes.bytes);
}

bool isRegularFile(const fs::path &path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

FoundVersion inspectFolder(const fs::path &folder)
{
    FoundVersion found;
    std::error_code error;
    const fs::file_type type = fs::symlink_status(folder, error).type();
    if (type == fs::file_type::not_found)
        return found;
    if (type != fs::file_type::directory) {
        if (error)
            throw BuildError("No se ha podido abrir la carpeta " + quotedPath(folder) + ": " +
                             describeFileError(error) + ".");
        // A link is not followed: the version would be written somewhere else than chosen.
        found.kind = type == fs::file_type::symlink ? FoundVersion::Kind::Other
                                                    : FoundVersion::Kind::NotFolder;
        return found;
    }

    std::vector<std::string> entries;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        entries.push_back(pathToUtf8(entry->path().filename()));
    if (error)
        throw BuildError("No se ha podido abrir la carpeta " + quotedPath(folder) + ": " +
                         describeFileError(error) + ".");

    const bool listed = std::find(entries.begin(), entries.end(), VersionListName) != entries.end();
    if (listed) {
        std::optional<std::vector<std::string>> names = readVersionList(folder);
        if (!names) {
            found.kind = FoundVersion::Kind::Other;
            return found;
        }
        found.names = std::move(*names);
    }
    std::set<std::string> ours(found.names.begin(), found.names.end());
    ours.insert(VersionListName);
    for (const std::string &entry : entries) {
        if (entry == VersionListName)
            continue;
        const fs::path path = folder / pathFromUtf8(entry);
        if (isTemporaryName(entry) && ours.contains(temporaryTarget(entry)) && isRegularFile(path))
            found.leftovers.push_back(path);
        else if (!listed) {
            found.kind = FoundVersion::Kind::Other;
            return found;
        }
    }
    found.kind = listed ? FoundVersion::Kind::Ours : FoundVersion::Kind::Empty;
    return found;
}

void refuseForeign(const fs::path &folder, const FoundVersion &found)
{
    if (found.kind == FoundVersion::Kind::Other)
        throw BuildError("La carpeta " + quotedPath(folder) +
                         " ya contiene otros archivos: elige una carpeta vacía o nueva para la "
                         "versión web.");
    if (found.kind == FoundVersion::Kind::NotFolder)
        throw BuildError(quotedPath(folder) +
                         " es un archivo, no una carpeta: elige una carpeta vacía o nueva para la "
                         "versión web.");
}

bool sameFile(const fs::path &a, const fs::path &b)
{
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

// Whether a file of the new version may take its name in the folder: nothing is there, or the
// earlier version's own file (under another letter case too, where the disk ignores it).
bool isFreeOrOurs(const fs::path &folder, const std::string &name,
                  const std::vector<std::string> &earlier)
{
    const fs::path path = folder / pathFromUtf8(name);
    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    if (type == fs::file_type::not_found)
        return true;
    if (type != fs::file_type::regular)
        return false;
    return std::any_of(earlier.begin(), earlier.end(), [&](const std::string &old) {
        return old == name || sameFile(folder / pathFromUtf8(old), path);
    });
}

void writeList(const fs::path &folder, const std::vector<std::string> &names)
{
    const fs::path list = folder / VersionListName;
    TemporaryFile file(list);
    file.write(versionListText(names));
    if (const std::error_code error = file.moveOver(list))
        failWritingFolder(folder, folder, error);
}

// Whatever fails, the list names every file of ours in the folder, and no other.
void replaceVersion(const fs::path &folder, const FoundVersion &found,
                    const std::vector<WebFile> &files)
{
    std::error_code ignored;
    for (const fs::path &leftover : found.leftovers)
        fs::remove(leftover, ignored);

    std::vector<std::string> names;
    for (const WebFile &file : files) {
        if (!isVersionFileName(file.name) ||
            std::find(names.begin(), names.end(), file.name) != names.end())
            throw BuildError("La versión web no puede tener un archivo llamado " +
                             quotedName(file.name) + ": cambia ese nombre en el paquete.");
        if (!isFreeOrOurs(folder, file.name, found.names))
            throw BuildError("En la carpeta " + quotedPath(folder) + " hay un archivo " +
                             quotedName(file.name) +
                             " que no es de la versión web anterior y que la nueva "
                             "reemplazaría: llévalo a otra carpeta o elige otra carpeta para "
                             "la versión web.");
        names.push_back(file.name);
    }

    std::vector<std::string> listed = found.names;
    for (const std::string &name : names)
        if (std::find(listed.begin(), listed.end(), name) == listed.end())
            listed.push_back(name);
    writeList(folder, listed);

    // Every file whole on the disk before the first one takes its place: a full disk or a
    // failed write leaves the earlier version as it was.
    std::vector<std::unique_ptr<TemporaryFile>> staged;
    for (const WebFile &file : files) {
        staged.push_back(std::make_unique<TemporaryFile>(folder / pathFromUtf8(file.name)));
        staged.back()->write(file.bytes);
        if (const std::error_code error = staged.back()->flushAndClose())
            failWritingFolder(folder, folder, error);
    }
    for (std::size_t k = 0; k < files.size(); ++k)
        if (const std::error_code error = staged[k]->moveOver(folder / pathFromUtf8(files[k].name)))
            failWritingFolder(folder, folder, error);

    for (const std::string &old : found.names) {
        const fs::path path = folder / pathFromUtf8(old);
        if (std::find(names.begin(), names.end(), old) != names.end() || !isRegularFile(path) ||
            std::any_of(names.begin(), names.end(), [&](const std::string &name) {
                return sameFile(path, folder / pathFromUtf8(name));
            }))
            continue;
        std::error_code error;
        fs::remove(path, error);
        if (error)
            throw BuildError("No se ha podido quitar " + quotedName(old) +
                             " de la versión web anterior en la carpeta " + quotedPath(folder) +
                             ": " + writeFailureCause(error, folder) + ".");
    }
    writeList(folder, names);
    syncFolder(folder);
}

// After a failed first write into a folder the run made itself: every file in it is ours.
void removeUnfinishedVersion(const fs::path &folder)
{
    std::error_code ignored;
    if (const std::optional<std::vector<std::string>> names = readVersionList(folder))
        for (const std::string &name : *names)
            if (isRegularFile(folder / pathFromUtf8(name)))
                fs::remove(folder / pathFromUtf8(name), ignored);
    fs::remove(folder / VersionListName, ignored);
    fs::remove(folder, ignored); // only when nothing else is in it
}

} // namespace

std::string writeFailureCause(const std::error_code &error, const fs::path &folder)
{
    const std::error_condition condition = error.default_error_condition();
    if (condition == std::errc::no_space_on_device)
        return "el disco está lleno";
#ifdef EDQUOT
    if (condition == std::error_condition(EDQUOT, std::generic_category()))
        return "se ha acabado el espacio que tienes en el disco";
#endif
    if (condition == std::errc::permission_denied ||
        condition == std::errc::operation_not_permitted)
        return "no tienes permiso para escribir en la carpeta " + quotedPath(folder);
    return describeFileError(error);
}

std::string temporaryTarget(std::string_view temporaryName)
{
    return std::string(temporaryName.substr(1, temporaryName.size() - temporaryNameLength("")));
}

fs::path destinationPath(const fs::path &chosen)
{
    std::error_code error;
    fs::path path = fs::absolute(chosen, error);
    path = (error ? chosen : path).lexically_normal();
    // "web/" names the folder "web", whose parent holds the lock.
    if (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path;
}

void checkWebFolder(const fs::path &chosen)
{
    const fs::path folder = destinationPath(chosen);
    refuseForeign(folder, inspectFolder(folder));
}

void writeFolderWhole(const fs::path &chosen, const std::vector<WebFile> &files)
{
    const fs::path folder = destinationPath(chosen);
    const fs::path parent = folder.parent_path();
    std::error_code error;
    fs::create_directories(parent, error);
    if (error)
        failWritingFolder(folder, parent, error);
    const FolderLock lock(parent, DefaultLockWait);

    const FoundVersion found = inspectFolder(folder);
    refuseForeign(folder, found);
    const bool made = found.kind == FoundVersion::Kind::Missing;
    if (made) {
        fs::create_directory(folder, error);
        if (error)
            failWritingFolder(folder, parent, error);
    }
    try {
        replaceVersion(folder, found, files);
    } catch (const BuildError &) {
        if (made)
            removeUnfinishedVersion(folder);
        throw;
    }
}

} // namespace tornavela
