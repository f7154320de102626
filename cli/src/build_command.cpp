#include "build_command.h"

#include "tornavela/file_writer.h"
#include "tornavela/names_count.h"
#include "tornavela/package_builder.h"
#include "tornavela/player_formats.h"
#include "tornavela/stock_folder.h"
#include "tornavela/utf8_path.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <CLI/CLI.hpp>

namespace tornavela::cli {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view UsageText =
    "Uso: tornavela-build --out CARPETA --count CANTIDAD [--package NOMBRE] [--stock CARPETA]\n"
    "                     --entry IMAGEN SONIDO NOMBRE [--entry IMAGEN SONIDO NOMBRE ...]\n";

constexpr std::array<std::string_view, 7> OptionNames = {
    "--out", "--count", "--package", "--stock", "--entry", "--help", "-h"};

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

struct Entry
{
    std::string image;
    std::string sound;
    std::string name;
};

struct Options
{
    std::vector<std::string> out;
    std::vector<std::string> count;
    std::vector<std::string> package;
    std::vector<std::string> stock;
    std::vector<std::string> entryValues; // three per --entry
};

void addOptions(CLI::App &app, Options &options)
{
    app.formatter(std::make_shared<SpanishFormatter>());
    app.footer("Al terminar, muestra la ruta completa del índice del paquete.\n"
               "Códigos de salida: 0, paquete creado; 1, datos rechazados o error al escribir;\n"
               "2, opciones incorrectas.");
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
           "y Blkbrd.gif. Sin esta opción, se toman los que\n"
           "acompañan al programa.");
    app.add_option("--entry", options.entryValues,
                   "Un nombre del paquete, en orden. La imagen y el\n"
                   "sonido se copian en la carpeta del paquete; el\n"
                   "nombre se escribe tal como se da.")
        ->option_text("IMAGEN SONIDO NOMBRE")
        ->type_size(3)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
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
        throw UsageError{"«" + count +
                         "» no es un número de nombres válido: ha de ser dos, tres, cuatro, seis, "
                         "ocho, nueve, diez o doce (o 2, 3, 4, 6, 8, 9, 10 o 12)."};
    return *row;
}

// CLI11 takes the next words as an option's values whatever they are, so a forgotten value
// swallows the option that follows.
void checkNoOptionTakenAsValue(const Options &options)
{
    const std::pair<const char *, const std::vector<std::string> *> singles[] = {
        {"--out", &options.out},
        {"--count", &options.count},
        {"--package", &options.package},
        {"--stock", &options.stock}};
    for (const auto &[name, values] : singles)
        if (std::any_of(values->begin(), values->end(), isOptionName))
            throw UsageError{"La opción " + std::string(name) + " necesita un valor."};
    if (std::any_of(options.entryValues.begin(), options.entryValues.end(), isOptionName))
        throw UsageError{"La opción --entry necesita tres valores: IMAGEN SONIDO NOMBRE."};
}

std::vector<Entry> collectEntries(const std::vector<std::string> &values)
{
    std::vector<Entry> entries;
    for (std::size_t i = 0; i + 2 < values.size(); i += 3)
        entries.push_back({values[i], values[i + 1], values[i + 2]});
    if (entries.empty())
        throw UsageError{"Falta al menos una opción --entry."};
    return entries;
}

std::string entryCountText(std::size_t count)
{
    return count == 1 ? "Se ha dado 1 entrada"
                      : "Se han dado " + std::to_string(count) + " entradas";
}

void checkMediaSource(const fs::path &source, std::string_view kind)
{
    std::error_code error;
    if (!fs::is_regular_file(source, error))
        throw BuildError("No se encuentra " + std::string(kind) + " «" + pathToUtf8(source) + "».");
}

// The command converts nothing yet, so what it copies must be what the player takes as it is.
void checkPlayerFormats(const fs::path &picture, const fs::path &sound)
{
    if (!playerShows(readPictureInfo(picture)))
        throw BuildError("La imagen «" + pathToUtf8(picture) +
                         "» no es GIF ni BMP de 148 × 84 píxeles como máximo, lo único que admite "
                         "el reproductor; esta versión de tornavela-build no convierte imágenes.");
    if (!playerPlays(readSoundInfo(sound)))
        throw BuildError(
            "El sonido «" + pathToUtf8(sound) +
            "» no es WAV PCM ni MIDI, lo único que admite el reproductor; esta versión "
            "de tornavela-build no convierte sonidos.");
}

void prepareDestination(const fs::path &folder)
{
    std::error_code error;
    if (fs::exists(fs::symlink_status(folder, error))) {
        checkDestinationFolder(folder);
        return;
    }
    fs::create_directories(folder, error);
    if (error)
        throw BuildError("No se ha podido crear la carpeta " + pathToUtf8(folder) + ": " +
                         describeFileError(error) + ".");
}

// Everything that can be refused is checked before the first copy, so a refused build leaves
// the destination as it was.
fs::path build(const Options &options, const fs::path &executableFolder)
{
    const fs::path given = pathFromUtf8(single(options.out, "--out"));
    std::error_code error;
    fs::path destination = fs::absolute(given, error);
    if (error)
        destination = given;
    const NamesCountRow &row = resolveCount(single(options.count, "--count"));
    const std::vector<Entry> entries = collectEntries(options.entryValues);
    const std::string packageName =
        options.package.empty() ? std::string() : single(options.package, "--package");
    const fs::path stockFolder = options.stock.empty()
                                     ? defaultStockFolder(executableFolder)
                                     : pathFromUtf8(single(options.stock, "--stock"));

    if (entries.size() != static_cast<std::size_t>(row.count))
        throw BuildError(entryCountText(entries.size()) + " (--entry), pero el paquete es de " +
                         std::string(row.word) + " nombres.");

    PackageRequest request{.folder = destination,
                           .count = row,
                           .packageName = packageName,
                           .lists = {},
                           .stockFolder = stockFolder};
    PackageLists &lists = request.lists;
    for (const Entry &entry : entries) {
        checkMediaSource(pathFromUtf8(entry.image), "la imagen");
        checkMediaSource(pathFromUtf8(entry.sound), "el sonido");
        checkPlayerFormats(pathFromUtf8(entry.image), pathFromUtf8(entry.sound));
        lists.pictureFiles.push_back(pathToUtf8(pathFromUtf8(entry.image).filename()));
        lists.soundFiles.push_back(pathToUtf8(pathFromUtf8(entry.sound).filename()));
        lists.names.push_back(entry.name);
    }
    checkPackageContents(request);

    prepareDestination(destination);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        copyFileAtomically(pathFromUtf8(entries[i].image),
                           destination / pathFromUtf8(lists.pictureFiles[i]));
        copyFileAtomically(pathFromUtf8(entries[i].sound),
                           destination / pathFromUtf8(lists.soundFiles[i]));
    }
    return buildPackage(request).indexPath;
}

} // namespace

int runBuildCommand(const std::vector<std::string> &arguments, const fs::path &executableFolder,
                    std::ostream &out, std::ostream &err)
{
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
    } catch (const CLI::ParseError &) {
        return usageFailure("No se entienden las opciones.");
    }

    try {
        checkNoOptionTakenAsValue(options);
        if (!app.remaining().empty())
            throw UsageError{"No se reconoce «" + app.remaining().front() + "»."};
        out << pathToUtf8(build(options, executableFolder)) << '\n';
        return ExitSuccess;
    } catch (const UsageError &error) {
        return usageFailure(error.message);
    } catch (const BuildError &error) {
        err << error.what() << '\n';
        return ExitRefused;
    }
}

} // namespace tornavela::cli
