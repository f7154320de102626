#include "build_command.h"

#include "tornavela/file_writer.h"
#include "tornavela/names_count.h"
#include "tornavela/package_builder.h"
#include "tornavela/utf8_path.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <CLI/CLI.hpp>

#ifndef TORNAVELA_DATA_FROM_BINDIR
#define TORNAVELA_DATA_FROM_BINDIR "../share/tornavela"
#endif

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

void AddOptions(CLI::App &app, Options &options)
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
std::string DescribeMismatch(const CLI::ArgumentMismatch &error)
{
    const std::string what = error.what();
    const std::string option = what.substr(0, what.find(':'));
    if (option == "--entry")
        return "La opción --entry necesita tres valores: IMAGEN SONIDO NOMBRE.";
    return "La opción " + option + " necesita un valor.";
}

bool IsOptionName(std::string_view value)
{
    return std::any_of(OptionNames.begin(), OptionNames.end(), [value](std::string_view name) {
        return value == name || (value.starts_with(name) && value[name.size()] == '=');
    });
}

const std::string &Single(const std::vector<std::string> &values, std::string_view option)
{
    if (values.empty())
        throw UsageError{"Falta la opción " + std::string(option) + "."};
    if (values.size() > 1)
        throw UsageError{"La opción " + std::string(option) + " se ha dado más de una vez."};
    return values.front();
}

const NamesCountRow &ResolveCount(const std::string &count)
{
    const NamesCountRow *row = FindNamesCount(count);
    int number = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), number);
    if (row == nullptr && error == std::errc() && end == count.data() + count.size())
        row = FindNamesCount(number);
    if (row == nullptr)
        throw UsageError{"«" + count +
                         "» no es un número de nombres válido: ha de ser dos, tres, cuatro, seis, "
                         "ocho, nueve, diez o doce (o 2, 3, 4, 6, 8, 9, 10 o 12)."};
    return *row;
}

// CLI11 takes the next words as an option's values whatever they are, so a forgotten value
// swallows the option that follows.
void CheckNoOptionTakenAsValue(const Options &options)
{
    const std::pair<const char *, const std::vector<std::string> *> singles[] = {
        {"--out", &options.out},
        {"--count", &options.count},
        {"--package", &options.package},
        {"--stock", &options.stock}};
    for (const auto &[name, values] : singles)
        if (std::any_of(values->begin(), values->end(), IsOptionName))
            throw UsageError{"La opción " + std::string(name) + " necesita un valor."};
    if (std::any_of(options.entryValues.begin(), options.entryValues.end(), IsOptionName))
        throw UsageError{"La opción --entry necesita tres valores: IMAGEN SONIDO NOMBRE."};
}

std::vector<Entry> CollectEntries(const std::vector<std::string> &values)
{
    std::vector<Entry> entries;
    for (std::size_t i = 0; i + 2 < values.size(); i += 3)
        entries.push_back({values[i], values[i + 1], values[i + 2]});
    if (entries.empty())
        throw UsageError{"Falta al menos una opción --entry."};
    return entries;
}

bool HoldsStockFiles(const fs::path &folder)
{
    return std::all_of(std::begin(StockFiles), std::end(StockFiles), [&folder](const char *name) {
        std::error_code error;
        return fs::is_regular_file(folder / name, error);
    });
}

// Beside the executable in the build tree, in the data folder once installed. When neither
// holds the files, the first is named in the message about the missing one.
fs::path DefaultStockFolder(const fs::path &executableFolder)
{
    const fs::path installed = (executableFolder / TORNAVELA_DATA_FROM_BINDIR).lexically_normal();
    if (!HoldsStockFiles(executableFolder) && HoldsStockFiles(installed))
        return installed;
    return executableFolder;
}

std::string EntryCountText(std::size_t count)
{
    return count == 1 ? "Se ha dado 1 entrada"
                      : "Se han dado " + std::to_string(count) + " entradas";
}

void CheckMediaSource(const fs::path &source, std::string_view kind)
{
    std::error_code error;
    if (!fs::is_regular_file(source, error))
        throw BuildError("No se encuentra " + std::string(kind) + " «" + PathToUtf8(source) + "».");
}

void PrepareDestination(const fs::path &folder)
{
    std::error_code error;
    if (fs::exists(fs::symlink_status(folder, error))) {
        CheckDestinationFolder(PathToUtf8(folder));
        return;
    }
    fs::create_directories(folder, error);
    if (error)
        throw BuildError("No se ha podido crear la carpeta " + PathToUtf8(folder) + ": " +
                         DescribeFileError(error) + ".");
}

// Everything that can be refused is checked before the first copy, so a refused build leaves
// the destination as it was.
fs::path Build(const Options &options, const fs::path &executableFolder)
{
    const fs::path given = PathFromUtf8(Single(options.out, "--out"));
    std::error_code error;
    fs::path destination = fs::absolute(given, error);
    if (error)
        destination = given;
    const NamesCountRow &row = ResolveCount(Single(options.count, "--count"));
    const std::vector<Entry> entries = CollectEntries(options.entryValues);
    const std::string packageName =
        options.package.empty() ? std::string() : Single(options.package, "--package");
    const fs::path stockFolder = options.stock.empty()
                                     ? DefaultStockFolder(executableFolder)
                                     : PathFromUtf8(Single(options.stock, "--stock"));

    if (entries.size() != static_cast<std::size_t>(row.count))
        throw BuildError(EntryCountText(entries.size()) + " (--entry), pero el paquete es de " +
                         std::string(row.word) + " nombres.");

    WizardState state;
    state.DestinationFolder() = PathToUtf8(destination);
    state.NamesCountWord() = std::string(row.word);
    state.NamesCount = static_cast<std::int16_t>(row.count);
    state.PackageName() = packageName;
    PackageLists lists;
    for (const Entry &entry : entries) {
        CheckMediaSource(PathFromUtf8(entry.image), "la imagen");
        CheckMediaSource(PathFromUtf8(entry.sound), "el sonido");
        lists.ImageFiles.push_back(PathToUtf8(PathFromUtf8(entry.image).filename()));
        lists.SoundFiles.push_back(PathToUtf8(PathFromUtf8(entry.sound).filename()));
        lists.NameTexts.push_back(entry.name);
    }
    CheckPackageContents(state, lists, stockFolder);

    PrepareDestination(destination);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        CopyFileAtomically(PathFromUtf8(entries[i].image),
                           destination / PathFromUtf8(lists.ImageFiles[i]));
        CopyFileAtomically(PathFromUtf8(entries[i].sound),
                           destination / PathFromUtf8(lists.SoundFiles[i]));
    }
    return PackageBuilder(state, lists, stockFolder);
}

} // namespace

int RunBuildCommand(const std::vector<std::string> &arguments, const fs::path &executableFolder,
                    std::ostream &out, std::ostream &err)
{
    CLI::App app("Crea un paquete de actividades de nombres: las actividades, el índice,\n"
                 "las listas de palabras y los archivos de serie.\n",
                 "tornavela-build");
    Options options;
    AddOptions(app, options);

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
        return usageFailure(DescribeMismatch(error));
    } catch (const CLI::ParseError &) {
        return usageFailure("No se entienden las opciones.");
    }

    try {
        CheckNoOptionTakenAsValue(options);
        if (!app.remaining().empty())
            throw UsageError{"No se reconoce «" + app.remaining().front() + "»."};
        out << PathToUtf8(Build(options, executableFolder)) << '\n';
        return ExitSuccess;
    } catch (const UsageError &error) {
        return usageFailure(error.message);
    } catch (const BuildError &error) {
        err << error.what() << '\n';
        return ExitRefused;
    }
}

} // namespace tornavela::cli
