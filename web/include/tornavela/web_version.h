#pragma once

// The web version of a package: a folder that plays the package's activities in any current
// browser, opened as a file (no server, nothing fetched from outside the folder). The page,
// its script and its style sheet are program data; what they play is written from the
// package's own files, so the page plays what the package holds.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tornavela {

// The three files of the page, as installed with the program.
inline constexpr const char *WebPageFiles[] = {"index.html", "tornavela.js", "tornavela.css"};
// The script written from the package, which the page reads before its own.
inline constexpr const char *WebDataFile = "paquete.js";
// The SCORM 1.2 schemas a SCORM package carries at its root, as installed with the program in
// this folder of the page's folder.
inline constexpr const char *ScormSchemaFolder = "scorm";
inline constexpr const char *ScormSchemaFiles[] = {"imscp_rootv1p1p2.xsd", "adlcp_rootv1p2.xsd",
                                                   "ims_xml.xsd", "imsmd_rootv1p2p1.xsd"};

struct WebVersionOptions
{
    // Holds WebPageFiles, and ScormSchemaFiles in its ScormSchemaFolder.
    std::filesystem::path pageFolder;
    // Browsers do not play MIDI: a MIDI sound goes in as the WAV bytes this gives, or, when it
    // is not set or gives nothing, the page says that the sound is missing.
    std::function<std::optional<std::string>(const std::filesystem::path &midiFile)> renderMidi =
        {};
    // A picture the teacher gave whole, made sharp for the web version: the JPEG bytes for a
    // picture of the package, by its name as the package's list gives it, or nothing to carry
    // the package's own small copy.
    std::function<std::optional<std::string>(const std::string &pictureName)> webPicture = {};
    // A SCORM package's or single file's place may hold a file this program did not write (a
    // zip or page of the teacher's): it is replaced only when this is set, once she has said so.
    bool replaceOtherFile = false;
};

struct WebVersionResult
{
    std::filesystem::path entryPage;        // index.html in the folder, or in the zip
    std::vector<std::string> missingSounds; // UTF-8 names of the MIDI sounds not rendered
};

// Where the page's files are: beside the executable in the build tree ("web"), in the installed
// data folder once installed.
std::filesystem::path defaultWebPageFolder(const std::filesystem::path &executableFolder);

// Writes the web version of the package whose index is given into `folder`, which must be
// missing, empty, or an earlier web version of this program's. An earlier version's files are
// replaced or removed; anything else in the folder stays, and a folder that is not a version
// of ours is refused. A package the reader does not accept throws BuildError with the reader's
// messages, one a line, and nothing is written; so does a missing page file or a folder that
// cannot be written. Writes into one folder take turns with each other and with package
// builds.
WebVersionResult writeWebVersion(const std::filesystem::path &indexPath,
                                 const std::filesystem::path &folder,
                                 const WebVersionOptions &options);

// The check writeWebVersion makes of its folder before anything else, for a caller that builds
// the package first: throws BuildError when the folder holds anything but an earlier web
// version of ours.
void checkWebFolder(const std::filesystem::path &folder);

// What is already at a SCORM package's place: nothing, a package this program wrote, or
// something else (which is replaced only when the options say so).
enum class ExistingFile
{
    None,
    Ours,
    Other,
};
ExistingFile existingScormFile(const std::filesystem::path &zipFile);
// The same for a single-file version's place.
ExistingFile existingWebFile(const std::filesystem::path &htmlFile);

// The same web version as a SCORM 1.2 package: a zip with imsmanifest.xml beside the page,
// which reports completion and a score to the school platform. The zip is written whole or
// not at all. Throws BuildError as writeWebVersion does, and when a file that is not one of
// ours is in the zip's place and the options do not say to replace it.
WebVersionResult writeScormPackage(const std::filesystem::path &indexPath,
                                   const std::filesystem::path &zipFile,
                                   const WebVersionOptions &options);

// The same web version as one self-contained HTML file, to send to families by mail or
// messaging: the page's style sheet and scripts inline, every picture and sound a data: URI,
// so that it plays opened from a phone's downloads without a connection. Written whole or not
// at all. Throws BuildError as writeScormPackage does, and when a page file cannot be put
// inline.
WebVersionResult writeWebFile(const std::filesystem::path &indexPath,
                              const std::filesystem::path &htmlFile,
                              const WebVersionOptions &options);

} // namespace tornavela
