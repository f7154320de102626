#include "file_ops.h"
#include "package_folder.h"
#include "tornavela/build_error.h"
#include "tornavela/file_writer.h"
#include "tornavela/package_builder.h"
#include "tornavela/utf8_path.h"
#include "tornavela/web_version.h"
#include "version_list.h"
#include "web_writing.h"

#include <zip.h>

namespace tornavela {
namespace fs = std::filesystem;

namespace {

std::string xmlText(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The manifest's titles may hold 200 characters.
std::string titleText(std::string_view utf8)
{
    constexpr std::size_t LongestTitle = 200;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < utf8.size(); ++at)
        if ((static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80 && ++characters > LongestTitle)
            return xmlText(utf8.substr(0, at));
    return xmlText(utf8);
}

// One shareable content object: the page, and every file it uses listed as the standard asks,
// so that a platform copies them all. The schemas it names lie beside it in the zip, where a
// platform's conformance check looks for them.
std::string manifest(const std::string &packageName, const std::vector<WebFile> &webFiles)
{
    const std::string title = titleText(packageName);
    std::string files;
    for (const WebFile &file : webFiles)
        files += "      <file href=\"" + uriReference(file.name) + "\"/>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<manifest identifier=\"tornavela-paquete\" version=\"1.0\"\n"
           "          xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
           "          xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\"\n"
           "          xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
           "          xsi:schemaLocation=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2 "
           "imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 "
           "imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd\">\n"
           "  <metadata>\n"
           "    <schema>ADL SCORM</schema>\n"
           "    <schemaversion>1.2</schemaversion>\n"
           "  </metadata>\n"
           "  <organizations default=\"actividades\">\n"
           "    <organization identifier=\"actividades\">\n"
           "      <title>" +
           title +
           "</title>\n"
           "      <item identifier=\"paquete\" identifierref=\"pagina\" isvisible=\"true\">\n"
           "        <title>" +
           title +
           "</title>\n"
           "      </item>\n"
           "    </organization>\n"
           "  </organizations>\n"
           "  <resources>\n"
           "    <resource identifier=\"pagina\" type=\"webcontent\" adlcp:scormtype=\"sco\" "
           "href=\"index.html\">\n" +
           files +
           "    </resource>\n"
           "  </resources>\n"
           "</manifest>\n";
}

constexpr const char *ManifestName = "imsmanifest.xml";
// A regular file, read by all and written by its owner only.
constexpr zip_uint32_t RegularFileMode = 0100644;
constexpr std::string_view ManifestMark = "identifier=\"tornavela-paquete\"";
// A manifest names the package's files once each: far less than this.
constexpr zip_uint64_t LargestManifest = 1024 * 1024;

// Why libzip failed, in the teacher's words: its failures of the file system carry the
// system's own error, said as the folder writer says it.
std::string zipFailureCause(const zip_error_t *error, const fs::path &folder)
{
    if (zip_error_system_type(error) == ZIP_ET_SYS)
        return writeFailureCause({zip_error_code_system(error), std::generic_category()}, folder);
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_MEMORY:
        return "no hay memoria suficiente";
    default:
        return "no se ha podido componer el archivo zip (código " +
               std::to_string(zip_error_code_zip(error)) + ")";
    }
}

[[noreturn]] void failZip(const fs::path &zipFile, const std::string &cause)
{
    failWritingFile(zipFile, cause);
}

// One entry of an archive that may come from anywhere, when it is there and not too large.
std::optional<std::string> readEntry(zip_t *archive, const char *name, zip_uint64_t limit)
{
    const zip_int64_t index = zip_name_locate(archive, name, 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index < 0 || zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE) || stat.size > limit)
        return std::nullopt;
    zip_file_t *entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (entry == nullptr)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t read = zip_fread(entry, bytes.data(), stat.size);
    zip_fclose(entry);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        return std::nullopt;
    return bytes;
}

// The archive composed in memory and written by the program's own file calls, under a name
// unique to the run: libzip's temporary file would otherwise lie beside the zip, and its
// failures would name it.
std::string zipBytes(const std::vector<WebFile> &files, const fs::path &zipFile)
{
    const fs::path folder = zipFile.parent_path();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (archive == nullptr) {
        if (buffer != nullptr)
            zip_source_free(buffer);
        const std::string cause = zipFailureCause(&error, folder);
        zip_error_fini(&error);
        failZip(zipFile, cause);
    }
    zip_error_fini(&error);
    // Kept past zip_close, which would free it, to read the archive back.
    zip_source_keep(buffer);
    const auto fail = [&](zip_error_t *failure) {
        const std::string cause = zipFailureCause(failure, folder);
        zip_discard(archive);
        zip_source_free(buffer);
        failZip(zipFile, cause);
    };
    for (const WebFile &file : files) {
        zip_source_t *source = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
        const zip_int64_t added =
            source ? zip_file_add(archive, file.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (added < 0) {
            if (source != nullptr)
                zip_source_free(source);
            fail(zip_get_error(archive));
        }
        // Without Unix attributes unzip gives each file the mode 0666 less the umask, which
        // leaves them writable by anyone on a platform's server.
        if (zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(added), 0,
                                             ZIP_OPSYS_UNIX, RegularFileMode << 16) != 0)
            fail(zip_get_error(archive));
    }
    if (zip_close(archive) != 0)
        fail(zip_get_error(archive));

    std::string bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    bool whole = zip_source_open(buffer) == 0;
    if (whole && zip_source_stat(buffer, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        bytes.resize(static_cast<std::size_t>(stat.size));
        whole =
            zip_source_read(buffer, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
    } else {
        whole = false;
    }
    if (!whole) {
        const std::string cause = zipFailureCause(zip_source_error(buffer), folder);
        zip_source_free(buffer);
        failZip(zipFile, cause);
    }
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

} // namespace

ExistingFile existingScormFile(const fs::path &zipFile)
{
    std::error_code error;
    const fs::file_type type = fs::symlink_status(zipFile, error).type();
    if (type == fs::file_type::not_found)
        return ExistingFile::None;
    // A link, a folder or a FIFO is not a zip this program wrote, and is not opened.
    if (type != fs::file_type::regular)
        return ExistingFile::Other;
    int openError = 0;
    zip_t *archive = zip_open(pathToUtf8(zipFile).c_str(), ZIP_RDONLY, &openError);
    if (archive == nullptr)
        return ExistingFile::Other;
    const std::optional<std::string> list = readEntry(archive, VersionListName, LargestVersionList);
    const std::optional<std::string> manifest = readEntry(archive, ManifestName, LargestManifest);
    zip_discard(archive);
    return list && parseVersionList(*list) && manifest &&
                   manifest->find(ManifestMark) != std::string::npos
               ? ExistingFile::Ours
               : ExistingFile::Other;
}

WebVersionResult writeScormPackage(const fs::path &indexPath, const fs::path &zipFile,
                                   const WebVersionOptions &options)
{
    WebFiles web = collectWebFiles(indexPath, options);
    std::vector<WebFile> files = std::move(web.files);
    std::vector<std::string> names;
    for (const WebFile &file : files)
        names.push_back(file.name);
    // The list that marks a web version as ours marks the zip too.
    files.push_back({VersionListName, versionListText(names)});
    files.push_back({ManifestName, manifest(web.title, files)});
    for (const char *schema : ScormSchemaFiles)
        files.push_back({schema, readProgramFile(options.pageFolder / ScormSchemaFolder / schema)});
    writeFileWhole(zipFile, zipBytes(files, destinationPath(zipFile)), options.replaceOtherFile,
                   existingScormFile);
    return {.entryPage = zipFile / "index.html", .missingSounds = std::move(web.missingSounds)};
}

} // namespace tornavela
