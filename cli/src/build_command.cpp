#include "build_command.h"

#include "entries_file.h"
#include "tornavela/file_writer.h"
#include "tornavela/names_count.h"
#include "tornavela/package_builder.h"
#include "tornavela/package_reader.h"
#include "tornavela/player_formats.h"
#include "tornavela/stock_folder.h"
#include "tornavela/utf8_path.h"
#include "tornavela/web_version.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <CLI/CLI.hpp>
#include <map>
#include <optional>
#include <utility>

#if TORNAVELA_HAS_MEDIA
#include "tornavela/media_intake.h"
#include "tornavela/midi_render.h"
#include "tornavela/spoken_name.h"
#endif

namespace tornavela::cli {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view UsageText =
    "Uso: tornavela-build --out CARPETA --count CANTIDAD [--package NOMBRE] [--stock CARPETA]\n"
    "                     [--language IDIOMA] [--replace] --entry IMAGEN SONIDO NOMBRE\n"
    "                     [--entry IMAGEN SONIDO NOMBRE ...]\n"
    "     tornavela-build --out CARPETA [--count CANTIDAD] [--package NOMBRE] [--stock CARPETA]\n"
    "                     [--language IDIOMA] [--replace] --entries ARCHIVO [--entry ...]\n"
    "     tornavela-build --from CARPETA [--out CARPETA] [--package NOMBRE] [--count CANTIDAD]\n"
    "                     [--stock CARPETA] [--language IDIOMA] [--replace] [--entries ARCHIVO]\n"
    "                     [--entry ...]\n"
    "     tornavela-build --from CARPETA (--web CARPETA | --scorm ARCHIVO.zip |\n"
    "                     --web-file ARCHIVO.html) [--replace]\n"
    "     tornavela-build --check CARPETA\n"
    "     (--web, --scorm y --web-file también se añaden a una creación)\n";

constexpr std::array<std::string_view, 15> OptionNames = {
    "--out",     "--count", "--package", "--stock", "--language", "--entry", "--entries", "--check",
    "--replace", "--from",  "--web",     "--scorm", "--web-file", "--help",  "-h"};

// The languages the activities can speak, as messages name them.
constexpr std::pair<ActivityLanguage, std::string_view> LanguageNames[] = {
    {ActivityLanguage::Spanish, "castellano"},
    {ActivityLanguage::Catalan, "catalán"},
    {ActivityLanguage::Galician, "gallego"},
    {ActivityLanguage::Basque, "euskera"},
    {ActivityLanguage::English, "inglés"}};

std::string_view languageName(ActivityLanguage language)
{
    for (const auto &[known, name] : LanguageNames)
        if (known == language)
            return name;
    return {};
}

// "es (castellano), ca (catalán), … o en (inglés)".
std::string languageChoices()
{
    std::string list;
    for (std::size_t k = 0; k < std::size(LanguageNames); ++k) {
        if (k > 0)
            list += k + 1 == std::size(LanguageNames) ? " o " : ", ";
        list += std::string(languageCode(LanguageNames[k].first)) + " (" +
                std::string(LanguageNames[k].second) + ")";
    }
    return list;
}

// A usage mistake: the message goes out with the usage, and the command ends with ExitUsage.
struct UsageError
{
    std::string message;
};

// CLI11 writes its usage line in English; the options' own texts are set where they are added.
class SpanishFormatter : public CLI::Formatter
{
public:
    SpanishFormatter() { column_width(32); }

    std::string make_usage(const CLI::App *, std::string) const override
    {
        return std::string(UsageText);
    }
};

struct Options
{
    std::vector<std::string> out;
    std::vector<std::string> count;
    std::vector<std::string> package;
    std::vector<std::string> stock;
    std::vector<std::string> language;
    std::vector<std::string> entryValues; // three per --entry
    bool replace = false;
    std::vector<std::string> entriesFile;
    std::vector<std::string> check;
    std::vector<std::string> from;
    std::vector<std::string> web;
    std::vector<std::string> scorm;
    std::vector<std::string> webFile;
};

#if TORNAVELA_HAS_MEDIA && defined(_WIN32)
// Windows' own services convert the sounds; there is no reader of iPhone photos there.
constexpr const char *EntryHelp = "Un nombre del paquete, en orden. La imagen y el\n"
                                  "sonido se copian en la carpeta del paquete, con\n"
                                  "otro nombre si el suyo chocara con otro archivo;\n"
                                  "el nombre se escribe tal como se da. Una imagen\n"
                                  "que no sea GIF o BMP de hasta 148 × 84 píxeles\n"
                                  "(JPEG, PNG...) se convierte en BMP de ese tamaño;\n"
                                  "un sonido que no sea WAV PCM ni MIDI (MP3, M4A,\n"
                                  "AAC, WMA, FLAC) se convierte en WAV PCM. Con «-»\n"
                                  "como SONIDO, la voz del ordenador dice el nombre.";
#elif TORNAVELA_HAS_MEDIA
constexpr const char *EntryHelp = "Un nombre del paquete, en orden. La imagen y el\n"
                                  "sonido se copian en la carpeta del paquete, con\n"
                                  "otro nombre si el suyo chocara con otro archivo;\n"
                                  "el nombre se escribe tal como se da. Una imagen\n"
                                  "que no sea GIF o BMP de hasta 148 × 84 píxeles\n"
                                  "(JPEG, HEIC, AVIF, PNG, WebP, TIFF...) se\n"
                                  "convierte en BMP de ese tamaño; un sonido que no\n"
                                  "sea WAV PCM ni MIDI (M4A, AAC, AMR, 3GP, WMA,\n"
                                  "MP3, OGG, Opus, FLAC) o el sonido de un vídeo\n"
                                  "(MP4, MOV, 3GP, WebM; sus primeros 30 s) se\n"
                                  "convierte en WAV PCM. Con «-» como SONIDO, la voz\n"
                                  "del ordenador dice el nombre.";
#else
constexpr const char *EntryHelp = "Un nombre del paquete, en orden. La imagen y el\n"
                                  "sonido se copian en la carpeta del paquete, con\n"
                                  "otro nombre si el suyo chocara con otro archivo;\n"
                                  "el nombre se escribe tal como se da. Solo se\n"
                                  "toman imágenes GIF o BMP de hasta 148 × 84\n"
                                  "píxeles y sonidos WAV PCM o MIDI.";
#endif

void addOptions(CLI::App &app, Options &options)
{
    app.formatter(std::make_shared<SpanishFormatter>());
    app.footer("Al terminar, muestra la ruta completa del índice del paquete y, con --web,\n"
               "--scorm o --web-file, la de la versión web; con --check, una línea por\n"
               "problema, o una que dice que el paquete está completo.\n"
               "Códigos de salida: 0, paquete creado o completo; 1, datos rechazados, error al\n"
               "escribir o paquete con problemas; 2, opciones incorrectas.");
    app.allow_extras();
    app.option_defaults()->group("Opciones");
    app.set_help_flag("-h,--help", "Muestra esta ayuda y termina.");

    // Single values are gathered as lists so that a repeated option can be told apart from a
    // missing one and reported in Spanish.
    const auto single = [&app](const std::string &name, std::vector<std::string> &values,
                               const std::string &text, const std::string &description) {
        app.add_option(name, values, description)
            ->option_text(text)
            ->type_size(1)
            ->allow_extra_args(false)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    };
    single("--out", options.out, "CARPETA", "Carpeta del paquete; se crea si no existe.");
    single("--count", options.count, "CANTIDAD",
           "Número de nombres: dos, tres, cuatro, seis,\n"
           "ocho, nueve, diez o doce (o su cifra: 2, 3, 4,\n"
           "6, 8, 9, 10 o 12).");
    single("--package", options.package, "NOMBRE",
           "Nombre del paquete, sin «.pac». Sin esta opción,\n"
           "el índice es «Nombres.pac».");
    single("--stock", options.stock, "CARPETA",
           "Carpeta de Bien3.wav, Estupend.wav, Clipbrd.gif\n"
           "y Blkbrd.gif; los dos sonidos en otro idioma,\n"
           "en su subcarpeta («ca», «gl», «eu», «en»). Sin\n"
           "esta opción, se toman los que acompañan al\n"
           "programa.");
    std::vector<std::string> codes;
    for (const ActivityLanguage language : ActivityLanguages)
        codes.emplace_back(languageCode(language));
    single("--language", options.language, "IDIOMA",
           "Idioma de las actividades (sus títulos,\n"
           "instrucciones y felicitaciones): es, castellano;\n"
           "ca, catalán; gl, gallego; eu, euskera; en,\n"
           "inglés. Sin esta opción, castellano, o con\n"
           "--from, el del paquete.");
    app.get_option("--language")->check(CLI::IsMember(codes));
    app.add_flag("--replace", options.replace,
                 "Si la carpeta ya contiene otro paquete, lo\n"
                 "reemplaza (borra su índice) en vez de detenerse;\n"
                 "con --scorm o --web-file, reemplaza también un\n"
                 "archivo que no haya hecho Tornavela.");
    app.add_option("--entry", options.entryValues, EntryHelp)
        ->option_text("IMAGEN SONIDO NOMBRE")
        ->type_size(3)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    single("--entries", options.entriesFile, "ARCHIVO",
           "Lee las entradas de un archivo de texto UTF-8,\n"
           "una por línea: IMAGEN, SONIDO y NOMBRE separados\n"
           "por tabuladores. Las líneas en blanco y las que\n"
           "empiezan por «#» no cuentan; las rutas relativas\n"
           "parten de la carpeta del archivo. Van antes que\n"
           "las de --entry. Sin --count, el paquete tiene\n"
           "tantos nombres como entradas.");
    single("--from", options.from, "CARPETA",
           "Vuelve a crear el paquete de la carpeta con sus\n"
           "mismas entradas, en la misma carpeta o en la de\n"
           "--out (copiando sus imágenes y sonidos). --package\n"
           "le cambia el nombre; --count, el número de\n"
           "nombres: se quedan los primeros o se añaden los\n"
           "de --entries y --entry. Solo abre paquetes hechos\n"
           "con este programa y completos.");
    single("--web", options.web, "CARPETA",
           "Escribe también la versión web del paquete en\n"
           "esa carpeta (nueva, vacía o con una versión web\n"
           "anterior): index.html y sus archivos, para\n"
           "abrirla en cualquier navegador, sin red. Con\n"
           "--from y sin otros cambios, no vuelve a crear\n"
           "el paquete: solo escribe la versión web.");
    single("--scorm", options.scorm, "ARCHIVO.zip",
           "Lo mismo como paquete SCORM 1.2 (un zip) para\n"
           "Moodle y otras plataformas: informa de que se\n"
           "ha terminado y de los aciertos a la primera.");
    single("--web-file", options.webFile, "ARCHIVO.html",
           "Lo mismo en un solo archivo HTML, con las\n"
           "imágenes y los sonidos dentro, para enviarlo a\n"
           "las familias por correo o mensajería: se abre\n"
           "con el navegador, sin red, también en el móvil.");
    single("--check", options.check, "CARPETA",
           "Comprueba el paquete de la carpeta, sin cambiar\n"
           "nada: sus archivos, imágenes, sonidos y textos.\n"
           "Muestra un problema por línea. No se combina con\n"
           "las demás opciones.");
}

// CLI11 explains mistakes in English; only the option's name is taken from it.
std::string describeMismatch(const CLI::ArgumentMismatch &error)
{
    const std::string what = error.what();
    const std::string option = what.substr(0, what.find(':'));
    if (option == "--entry")
        return "La opción --entry necesita tres valores: IMAGEN SONIDO NOMBRE.";
    return "La opción " + option + " necesita un valor.";
}

bool isOptionName(std::string_view value)
{
    return std::any_of(OptionNames.begin(), OptionNames.end(), [value](std::string_view name) {
        return value == name || (value.starts_with(name) && value[name.size()] == '=');
    });
}

const std::string &single(const std::vector<std::string> &values, std::string_view option)
{
    if (values.empty())
        throw UsageError{"Falta la opción " + std::string(option) + "."};
    if (values.size() > 1)
        throw UsageError{"La opción " + std::string(option) + " se ha dado más de una vez."};
    return values.front();
}

const NamesCountRow &resolveCount(const std::string &count)
{
    const NamesCountRow *row = findNamesCount(count);
    int number = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), number);
    if (row == nullptr && error == std::errc() && end == count.data() + count.size())
        row = findNamesCount(number);
    if (row == nullptr)
        throw UsageError{inQuotes(count) + " no es un número de nombres válido: ha de ser " +
                         namesCountWords() + " (o " + namesCountNumbers() + ")."};
    return *row;
}

// CLI11 takes the next words as an option's values whatever they are, so a forgotten value
// swallows the option that follows.
void checkNoOptionTakenAsValue(const Options &options)
{
    const std::pair<const char *, const std::vector<std::string> *> singles[] = {
        {"--out", &options.out},           {"--count", &options.count},
        {"--package", &options.package},   {"--stock", &options.stock},
        {"--language", &options.language}, {"--entries", &options.entriesFile},
        {"--check", &options.check},       {"--from", &options.from},
        {"--web", &options.web},           {"--scorm", &options.scorm},
        {"--web-file", &options.webFile}};
    for (const auto &[name, values] : singles)
        if (std::any_of(values->begin(), values->end(), isOptionName))
            throw UsageError{"La opción " + std::string(name) + " necesita un valor."};
    if (std::any_of(options.entryValues.begin(), options.entryValues.end(), isOptionName))
        throw UsageError{"La opción --entry necesita tres valores: IMAGEN SONIDO NOMBRE."};
}

void appendEntryOptions(std::vector<Entry> &entries, const std::vector<std::string> &values)
{
    for (std::size_t i = 0; i + 2 < values.size(); i += 3)
        entries.push_back({values[i], values[i + 1], values[i + 2]});
}

std::string entryCountText(std::size_t count)
{
    return count == 1 ? "Se ha dado 1 entrada"
                      : "Se han dado " + std::to_string(count) + " entradas";
}

std::string entrySources(const Options &options)
{
    if (options.entriesFile.empty())
        return "--entry";
    return options.entryValues.empty() ? "--entries" : "--entries y --entry";
}

// Without --count, the number of entries of a file decides the size of the package.
const NamesCountRow &countOfEntries(const Options &options, std::size_t count)
{
    if (const NamesCountRow *row = findNamesCount(static_cast<int>(count)))
        return *row;
    throw BuildError(entryCountText(count) + " (" + entrySources(options) +
                     "), y sin --count han de ser " + namesCountNumbers() + ".");
}

// CLI11 has taken only the five codes.
std::optional<ActivityLanguage> givenLanguage(const Options &options)
{
    if (options.language.empty())
        return std::nullopt;
    return activityLanguageFromCode(single(options.language, "--language"));
}

// True when the folder had to be made.
bool prepareDestination(const fs::path &folder)
{
    std::error_code error;
    if (fs::exists(fs::symlink_status(folder, error))) {
        checkDestinationFolder(folder);
        return false;
    }
    fs::create_directories(folder, error);
    if (error)
        throw BuildError("No se ha podido crear la carpeta " + shownPath(folder) + ": " +
                         describeFileError(error) + ".");
    return true;
}

// What was done to an entry's picture and sound on their way into the package; empty notes
// when they are copied unchanged.
struct EntryNotes
{
    std::string picture = {};
    std::string sound = {};
    std::string spokenName = {}; // the name, when the sound is said by the computer's voice
    // The picture made sharp for the web version, when one is asked for and the package has
    // only a small copy of the teacher's picture.
    std::optional<std::string> webPicture = {};
};

// An entry's picture and sound made ready for the builder.
struct PreparedEntry
{
    IncomingFile picture;
    IncomingFile sound;
    EntryNotes notes = {};
};

// A path ending in a separator names a folder, though Windows finds the file before it.
bool isFile(const fs::path &path)
{
    std::error_code error;
    return path.has_filename() && fs::is_regular_file(path, error);
}

#if TORNAVELA_HAS_MEDIA
IncomingFile incomingFrom(const fs::path &source, const PreparedMedia &prepared, std::string &note)
{
    if (prepared.action == PreparedMedia::Action::CopyUnchanged)
        return {.source = source};
    note = prepared.note;
    return {.source = source, .wantedName = prepared.fileName, .bytes = prepared.bytes};
}
#endif

// A missing file is left to the builder, which names every missing file in one message. A
// picture or sound the player cannot take is converted; built without the conversions (the
// Windows command), the command refuses it.
IncomingFile incomingPicture(const fs::path &source, std::string &note)
{
    if (!isFile(source))
        return {.source = source};
#if TORNAVELA_HAS_MEDIA
    return incomingFrom(source, preparePicture(source), note);
#else
    (void)note;
    const PictureInfo info = readPictureInfo(source);
    if (const auto damaged = damagedPicture(source, info))
        throw BuildError(*damaged);
    if (!playerShows(info))
        throw BuildError("La imagen " + quotedPath(source) +
                         " no es GIF ni BMP de 148 × 84 píxeles como máximo, lo único que admite "
                         "el reproductor; esta versión de tornavela-build no convierte imágenes.");
    return {.source = source};
#endif
}

#if TORNAVELA_HAS_MEDIA
// The name of the language a voice spoke, where it is not the activities' own.
std::string_view voiceLanguageName(std::string_view code)
{
    for (const auto &[known, name] : LanguageNames)
        if (languageCode(known) == code)
            return name;
    return code == "pt" ? "portugués" : code;
}
#endif

IncomingFile incomingSound(const Entry &entry, ActivityLanguage language, EntryNotes &notes)
{
    if (entry.sound == SpokenSound) {
#if TORNAVELA_HAS_MEDIA
        SpokenName spoken = sayName(entry.name, language);
        notes.sound = SpokenNote;
        if (spoken.voiceLanguage != languageCode(language))
            notes.sound += " en " + std::string(voiceLanguageName(spoken.voiceLanguage)) +
                           ", a falta de una voz en " + std::string(languageName(language));
        notes.spokenName = entry.name;
        const std::string fileName = spokenFileName(entry.name);
        return {.source = pathFromUtf8(fileName),
                .wantedName = fileName,
                .bytes = std::move(spoken.wave)};
#else
        (void)notes;
        (void)language;
        throw BuildError("Esta versión de tornavela-build no puede decir " + inQuotes(entry.name) +
                         " con la voz del ordenador: da un sonido WAV PCM o MIDI.");
#endif
    }
    const fs::path source = pathFromUtf8(entry.sound);
    if (!isFile(source))
        return {.source = source};
#if TORNAVELA_HAS_MEDIA
    return incomingFrom(source, prepareSound(source), notes.sound);
#else
    const SoundInfo info = readSoundInfo(source);
    if (const auto damaged = damagedSound(source, info))
        throw BuildError(*damaged);
    if (!playerPlays(info))
        throw BuildError("El sonido " + quotedPath(source) +
                         " no es WAV PCM ni MIDI, lo único que admite el reproductor; esta versión "
                         "de tornavela-build no convierte sonidos.");
    return {.source = source};
#endif
}

PreparedEntry prepareEntry(const Entry &entry, ActivityLanguage language, bool forWeb)
{
    PreparedEntry prepared{.picture = {}, .sound = {}};
    const fs::path picture = pathFromUtf8(entry.image);
    prepared.picture = incomingPicture(picture, prepared.notes.picture);
#if TORNAVELA_HAS_MEDIA
    // A picture the player takes as it is is what the web version shows too.
    if (forWeb && prepared.picture.bytes)
        prepared.notes.webPicture = prepareWebPicture(picture);
#else
    (void)forWeb;
#endif
    prepared.sound = incomingSound(entry, language, prepared.notes);
    return prepared;
}

// Whether the command writes a web version after the package.
bool webAsked(const Options &options)
{
    return !options.web.empty() || !options.scorm.empty();
}

void addEntry(PackageRequest &request, std::vector<EntryNotes> &notes, const Entry &entry,
              const Options &options)
{
    PreparedEntry prepared = prepareEntry(entry, request.language, webAsked(options));
    request.incomingPictures.push_back(std::move(prepared.picture));
    request.incomingSounds.push_back(std::move(prepared.sound));
    request.lists.names.push_back(entry.name);
    notes.push_back(std::move(prepared.notes));
}

// A copy that was converted, or whose name had to change, is told entry by entry, since the
// lists now name it so.
void tellCopies(const PackageRequest &request, const std::vector<EntryNotes> &notes,
                const PackageLists &written, std::ostream &err)
{
    const auto tell = [&err](const IncomingFile &file, const std::string &note,
                             const std::string &name, const char *noun) {
        const std::string shown = shownPath(file.source);
        if (!note.empty())
            err << noun << " «" << shown << "» se ha escrito como «" << name << "»: " << note
                << ".\n";
        else if (pathToUtf8(file.source.filename()) != name)
            err << noun << " «" << shown << "» se ha copiado como «" << name << "».\n";
    };
    for (std::size_t k = 0; k < written.pictureFiles.size(); ++k) {
        const EntryNotes &entry = notes[k];
        tell(request.incomingPictures[k], entry.picture, written.pictureFiles[k], "La imagen");
        if (!entry.spokenName.empty())
            err << "El nombre «" << entry.spokenName << "» se ha escrito como «"
                << written.soundFiles[k] << "»: " << entry.sound << ".\n";
        else
            tell(request.incomingSounds[k], entry.sound, written.soundFiles[k], "El sonido");
    }
}

// A package written, with the sharp pictures its web version is to carry, by the names the
// package's list gives the pictures.
struct BuiltPackage
{
    fs::path index;
    std::map<std::string, std::string> webPictures = {};
};

BuiltPackage writePackage(const PackageRequest &request, std::vector<EntryNotes> &notes,
                          std::ostream &err)
{
    const fs::path &destination = request.folder;
    std::error_code error;
    // Checked before the folder is made, so that a refused build does not leave one behind.
    checkPackageContents(request);

    const bool made = prepareDestination(destination);
    try {
        const PackageResult result = buildPackage(request);
        tellCopies(request, notes, result.lists, err);
        BuiltPackage built{.index = result.indexPath};
        for (std::size_t k = 0; k < result.lists.pictureFiles.size(); ++k)
            if (notes[k].webPicture)
                built.webPictures[result.lists.pictureFiles[k]] = std::move(*notes[k].webPicture);
        return built;
    } catch (const OtherPackageError &error) {
        throw BuildError(
            std::string(error.what()) +
            (error.indexNames().size() == 1 ? " Para reemplazarlo" : " Para reemplazarlos") +
            ", usa la opción --replace.");
    } catch (const BuildError &) {
        if (made)
            fs::remove(destination, error); // only when nothing was left in it
        throw;
    }
}

// The pictures and sounds go into the folder with the rest of the package, in one write: a
// refused build copies nothing, and a killed one is completed or undone by the next.
BuiltPackage build(const Options &options, const fs::path &executableFolder, std::ostream &err)
{
    const fs::path given = pathFromUtf8(single(options.out, "--out"));
    std::error_code error;
    fs::path destination = fs::absolute(given, error);
    if (error)
        destination = given;
    if (options.count.empty() && options.entriesFile.empty())
        throw UsageError{"Falta la opción --count."};
    const NamesCountRow *givenRow =
        options.count.empty() ? nullptr : &resolveCount(single(options.count, "--count"));
    if (options.entriesFile.empty() && options.entryValues.empty())
        throw UsageError{"Falta al menos una opción --entry."};
    std::vector<Entry> entries;
    if (!options.entriesFile.empty())
        entries = readEntriesFile(single(options.entriesFile, "--entries"));
    appendEntryOptions(entries, options.entryValues);
    const NamesCountRow &row = givenRow ? *givenRow : countOfEntries(options, entries.size());
    const std::string packageName =
        options.package.empty() ? std::string() : single(options.package, "--package");
    const fs::path stockFolder = options.stock.empty()
                                     ? defaultStockFolder(executableFolder)
                                     : pathFromUtf8(single(options.stock, "--stock"));

    if (entries.size() != static_cast<std::size_t>(row.count))
        throw BuildError(entryCountText(entries.size()) + " (" + entrySources(options) +
                         "), pero el paquete es de " + std::string(row.word) + " nombres.");

    PackageRequest request{.folder = destination,
                           .count = row,
                           .packageName = packageName,
                           .lists = {},
                           .stockFolder = stockFolder,
                           .replaceOtherPackages = options.replace,
                           .language = givenLanguage(options).value_or(ActivityLanguage::Spanish)};
    // Converted before the folder is made: a file the player cannot take and that cannot be
    // converted refuses the build with nothing written.
    std::vector<EntryNotes> notes;
    for (const Entry &entry : entries)
        addEntry(request, notes, entry, options);
    return writePackage(request, notes, err);
}

fs::path absoluteFolder(const std::string &given)
{
    const fs::path path = pathFromUtf8(given);
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute;
}

// Only the package itself is opened: with two indexes in the folder, which one the teacher
// means is not for the command to guess.
fs::path onlyPackageIndex(const fs::path &folder)
{
    const std::vector<fs::path> indexes = findPackageIndexes(folder);
    if (indexes.empty())
        throw BuildError("La carpeta " + shownPath(folder) + " no contiene ningún paquete (.pac).");
    if (indexes.size() > 1) {
        std::string names;
        for (const fs::path &index : indexes)
            names += (names.empty() ? "" : ", ") + quotedPath(index.filename());
        throw BuildError("La carpeta " + shownPath(folder) + " contiene varios paquetes (" + names +
                         "); --from necesita una carpeta con uno solo.");
    }
    return indexes.front();
}

// The package's own entries, the first ones when the new count is smaller, followed by the new
// ones when it is larger. The pictures and sounds are taken from the package's folder as
// incoming files: in place each is its own copy and keeps its name; into another folder it is
// copied like any picked file.
BuiltPackage rebuild(const Options &options, const fs::path &executableFolder, std::ostream &err)
{
    const fs::path source = absoluteFolder(single(options.from, "--from"));
    const NamesCountRow *givenRow =
        options.count.empty() ? nullptr : &resolveCount(single(options.count, "--count"));
    // A build stopped half-way, as its message promised, is completed before the package is
    // read: otherwise its activities and word lists would disagree.
    finishInterruptedBuild(source);
    const PackageRequest package = readPackage(onlyPackageIndex(source));

    std::vector<Entry> added;
    if (!options.entriesFile.empty())
        added = readEntriesFile(single(options.entriesFile, "--entries"));
    appendEntryOptions(added, options.entryValues);
    const NamesCountRow &row = givenRow ? *givenRow : package.count;
    const auto kept = static_cast<std::size_t>(std::min(row.count, package.count.count));
    if (kept + added.size() != static_cast<std::size_t>(row.count)) {
        const std::string sizes = "El paquete es de " + std::string(package.count.word) +
                                  " nombres y el nuevo será de " + std::string(row.word);
        const std::string given =
            "se han dado " + std::to_string(added.size()) + " (" + entrySources(options) + ").";
        if (row.count <= package.count.count)
            throw BuildError(sizes + ": no se añaden entradas, pero " + given);
        const int missing = row.count - package.count.count;
        throw BuildError(sizes + ": " +
                         (missing == 1
                              ? std::string("hace falta 1 entrada nueva")
                              : "hacen falta " + std::to_string(missing) + " entradas nuevas") +
                         " y " + given);
    }

    const bool inPlace = options.out.empty();
    const fs::path destination = inPlace ? source : absoluteFolder(single(options.out, "--out"));
    PackageRequest request{
        .folder = destination,
        .count = row,
        .packageName =
            options.package.empty() ? package.packageName : single(options.package, "--package"),
        .lists = {},
        .stockFolder = options.stock.empty() ? defaultStockFolder(executableFolder)
                                             : pathFromUtf8(single(options.stock, "--stock")),
        // In place, the only index in the folder is the package's own, which a new name
        // replaces.
        .replaceOtherPackages = options.replace || inPlace,
        .language = givenLanguage(options).value_or(package.language)};
    for (std::size_t k = 0; k < kept; ++k) {
        const std::string &picture = package.lists.pictureFiles[k];
        const std::string &sound = package.lists.soundFiles[k];
        request.incomingPictures.push_back(
            {.source = source / pathFromUtf8(picture), .wantedName = picture});
        request.incomingSounds.push_back(
            {.source = source / pathFromUtf8(sound), .wantedName = sound});
        request.lists.names.push_back(package.lists.names[k]);
    }
    std::vector<EntryNotes> notes(kept);
    for (const Entry &entry : added)
        addEntry(request, notes, entry, options);
    return writePackage(request, notes, err);
}

// --from with nothing to change: the web version is written from the package as it is, which
// is left untouched.
bool onlyWebFrom(const Options &options)
{
    // --replace changes nothing of a package rebuilt in place (which replaces any other there
    // anyway): with --scorm or --web-file it is about the file written.
    return !options.from.empty() &&
           (!options.web.empty() || !options.scorm.empty() || !options.webFile.empty()) &&
           options.out.empty() && options.count.empty() && options.package.empty() &&
           options.stock.empty() && options.language.empty() && options.entryValues.empty() &&
           options.entriesFile.empty();
}

WebVersionOptions webOptions(const fs::path &executableFolder)
{
    WebVersionOptions options{.pageFolder = defaultWebPageFolder(executableFolder)};
#if TORNAVELA_HAS_MEDIA
    options.renderMidi = renderMidiForWeb;
#endif
    return options;
}

// Both are checked before anything is written, so that a repeated option does not leave a
// package without the web version asked for.
struct WebTargets
{
    std::optional<fs::path> folder;
    std::optional<fs::path> scorm;
    std::optional<fs::path> singleFile;
    bool replaceOtherFile = false;
};

WebTargets webTargets(const Options &options)
{
    WebTargets targets;
    if (!options.web.empty()) {
        targets.folder = absoluteFolder(single(options.web, "--web"));
        checkWebFolder(*targets.folder);
    }
    if (!options.scorm.empty())
        targets.scorm = absoluteFolder(single(options.scorm, "--scorm"));
    if (!options.webFile.empty())
        targets.singleFile = absoluteFolder(single(options.webFile, "--web-file"));
    targets.replaceOtherFile = options.replace;
    const auto refuseOther = [&options](const std::optional<fs::path> &file,
                                        ExistingFile (*existing)(const fs::path &)) {
        if (file && !options.replace && existing(*file) == ExistingFile::Other)
            throw BuildError("Ya hay un archivo " + quotedPath(*file) +
                             " que no ha hecho Tornavela. Para reemplazarlo, usa la opción "
                             "--replace.");
    };
    refuseOther(targets.scorm, existingScormFile);
    refuseOther(targets.singleFile, existingWebFile);
    return targets;
}

void writeWebVersions(const fs::path &index, const WebTargets &targets,
                      const std::map<std::string, std::string> &webPictures,
                      const fs::path &executableFolder, std::ostream &out, std::ostream &err)
{
    WebVersionOptions options = webOptions(executableFolder);
    options.replaceOtherFile = targets.replaceOtherFile;
    // Made by this very run from the teacher's files: nothing else could have changed them.
    options.webPicture = [&webPictures](const std::string &picture) {
        const auto found = webPictures.find(picture);
        return found == webPictures.end() ? std::nullopt : std::optional(found->second);
    };
    // Every form is written from the same sounds: the missing ones are said once.
    bool told = false;
    const auto tellMissing = [&err, &told](const WebVersionResult &result) {
        if (std::exchange(told, true))
            return;
        for (const std::string &sound : result.missingSounds)
            err << "El sonido «" << sound
                << "» falta en la versión web: no se ha podido convertir de MIDI.\n";
    };
    if (targets.folder) {
        const WebVersionResult result = writeWebVersion(index, *targets.folder, options);
        tellMissing(result);
        out << pathToUtf8(result.entryPage) << '\n';
    }
    if (targets.scorm) {
        tellMissing(writeScormPackage(index, *targets.scorm, options));
        out << pathToUtf8(*targets.scorm) << '\n';
    }
    if (targets.singleFile) {
        tellMissing(writeWebFile(index, *targets.singleFile, options));
        out << pathToUtf8(*targets.singleFile) << '\n';
    }
}

// --check stands alone: it reads a package, and any option of a build would be ignored.
void checkNoBuildOptions(const Options &options)
{
    const std::pair<const char *, bool> given[] = {{"--out", !options.out.empty()},
                                                   {"--count", !options.count.empty()},
                                                   {"--package", !options.package.empty()},
                                                   {"--stock", !options.stock.empty()},
                                                   {"--language", !options.language.empty()},
                                                   {"--entry", !options.entryValues.empty()},
                                                   {"--entries", !options.entriesFile.empty()},
                                                   {"--replace", options.replace},
                                                   {"--from", !options.from.empty()},
                                                   {"--web", !options.web.empty()},
                                                   {"--scorm", !options.scorm.empty()},
                                                   {"--web-file", !options.webFile.empty()}};
    for (const auto &[name, present] : given)
        if (present)
            throw UsageError{"La opción --check no se combina con " + std::string(name) + "."};
}

// One line a problem; with several packages in the folder, each line says which index it is
// about. A sound package gets one line that says so. Notes follow a package's other lines and
// leave the exit code alone: a picture the package does not use harms nothing, but would be
// handed out with the folder.
int check(const Options &options, std::ostream &out)
{
    const fs::path folder = pathFromUtf8(single(options.check, "--check"));
    checkNoBuildOptions(options);
    const std::vector<PackageReport> reports = checkPackageFolder(folder);
    bool sound = true;
    for (const PackageReport &report : reports) {
        const std::string prefix =
            reports.size() > 1 ? shownPath(report.indexPath.filename()) + ": " : "";
        if (report.problems.empty() && report.request) {
            out << "El paquete «" << shownPath(report.indexPath.stem())
                << "» está completo: " << report.request->count.word << " nombres";
            if (report.request->language != ActivityLanguage::Spanish)
                out << ", en " << languageName(report.request->language);
            out << ".\n";
        } else {
            sound = false;
            for (const std::string &problem : report.problems)
                out << prefix << problem << '\n';
        }
        for (const std::string &note : report.notes)
            out << prefix << note << '\n';
    }
    return sound ? ExitSuccess : ExitRefused;
}

} // namespace

int runBuildCommand(const std::vector<std::string> &arguments, const fs::path &executableFolder,
                    std::ostream &out, std::ostream &err)
{
#if TORNAVELA_HAS_MEDIA
    quietDecoderWarnings();
#endif
    CLI::App app("Crea un paquete de actividades de nombres: las actividades, el índice,\n"
                 "las listas de palabras y los archivos de serie.\n",
                 "tornavela-build");
    Options options;
    addOptions(app, options);

    const auto usageFailure = [&err](const std::string &message) {
        err << message << "\n\n" << UsageText << "Más información: tornavela-build --help\n";
        return ExitUsage;
    };

    std::vector<const char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(argument.c_str());
    if (argv.empty())
        argv.push_back("tornavela-build");
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp &) {
        out << app.help();
        return ExitSuccess;
    } catch (const CLI::ArgumentMismatch &error) {
        return usageFailure(describeMismatch(error));
    } catch (const CLI::ValidationError &) {
        // Only --language has a validator.
        return usageFailure("La opción --language ha de ser " + languageChoices() + ".");
    } catch (const CLI::ParseError &) {
        return usageFailure("No se entienden las opciones.");
    }

    try {
        checkNoOptionTakenAsValue(options);
        if (!app.remaining().empty())
            throw UsageError{"No se reconoce " + inQuotes(app.remaining().front()) + "."};
        if (!options.check.empty())
            return check(options, out);
        const WebTargets targets = webTargets(options);
        if (onlyWebFrom(options)) {
            const fs::path index = onlyPackageIndex(absoluteFolder(single(options.from, "--from")));
            writeWebVersions(index, targets, {}, executableFolder, out, err);
            return ExitSuccess;
        }
        const BuiltPackage built = options.from.empty() ? build(options, executableFolder, err)
                                                        : rebuild(options, executableFolder, err);
        out << pathToUtf8(built.index) << '\n';
        writeWebVersions(built.index, targets, built.webPictures, executableFolder, out, err);
        return ExitSuccess;
    } catch (const UsageError &error) {
        return usageFailure(error.message);
    } catch (const BuildError &error) {
        err << error.what() << '\n';
        return ExitRefused;
    }
}

} // namespace tornavela::cli
