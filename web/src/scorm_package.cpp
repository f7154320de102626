#include "tornavela/build_error.h"
#include "tornavela/file_writer.h"
#include "tornavela/utf8_path.h"
#include "tornavela/web_version.h"
#include "web_writing.h"

#if TORNAVELA_HAS_ZIP
#include <zip.h>
#endif

namespace tornavela {
namespace fs = std::filesystem;

#if TORNAVELA_HAS_ZIP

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

// One shareable content object: the page, and every file it uses listed as the standard asks,
// so that a platform copies them all.
std::string manifest(const WebFiles &web)
{
    const std::string title = xmlText(web.title);
    std::string files;
    for (const WebFile &file : web.files)
        files += "      <file href=\"" + xmlText(file.name) + "\"/>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<manifest identifier=\"tornavela-paquete\" version=\"1.0\"\n"
           "          xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
           "          xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\">\n"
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

void writeZip(const fs::path &zipFile, const std::vector<WebFile> &files)
{
    const fs::path temporary =
        zipFile.parent_path() / ("." + pathToUtf8(zipFile.filename()) + ".tornavela-nuevo");
    std::error_code error;
    fs::remove(temporary, error);
    const auto failed = [&](const std::string &why) {
        fs::remove(temporary, error);
        return BuildError("No se ha podido escribir " + quotedPath(zipFile) + ": " + why + ".");
    };
    int openError = 0;
    zip_t *archive = zip_open(pathToUtf8(temporary).c_str(), ZIP_CREATE | ZIP_EXCL, &openError);
    if (archive == nullptr) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, openError);
        const std::string why = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        throw failed(why);
    }
    for (const WebFile &file : files) {
        zip_source_t *source = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
        if (source == nullptr ||
            zip_file_add(archive, file.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            const std::string why = zip_strerror(archive);
            zip_source_free(source);
            zip_discard(archive);
            throw failed(why);
        }
    }
    if (zip_close(archive) != 0) {
        const std::string why = zip_strerror(archive);
        zip_discard(archive);
        throw failed(why);
    }
    fs::rename(temporary, zipFile, error);
    if (error)
        throw failed(describeFileError(error));
}

} // namespace

bool canWriteScorm()
{
    return true;
}

WebVersionResult writeScormPackage(const fs::path &indexPath, const fs::path &zipFile,
                                   const WebVersionOptions &options)
{
    WebFiles web = collectWebFiles(indexPath, options);
    std::vector<WebFile> files = web.files;
    files.push_back({"imsmanifest.xml", manifest(web)});
    writeZip(zipFile, files);
    return {.entryPage = zipFile / "index.html", .missingSounds = std::move(web.missingSounds)};
}

#else

bool canWriteScorm()
{
    return false;
}

WebVersionResult writeScormPackage(const fs::path &, const fs::path &, const WebVersionOptions &)
{
    throw BuildError("Esta versión de Tornavela no crea paquetes SCORM; usa la versión web en "
                     "una carpeta.");
}

#endif

} // namespace tornavela
