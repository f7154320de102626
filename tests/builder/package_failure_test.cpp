// Builds that are refused before writing, and builds that fail while writing: either way the
// earlier package in the folder stays as it was.

#include "package_test_support.h"
#include "tornavela/package_builder.h"

#include <functional>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace tornavela {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::snapshot;

using Inputs = PackageRequest;

// One refused input. `change` edits a valid request and may also write or remove files. `message`
// builds the expected error text from the destination and stock folders, because several messages
// hold paths known only at run time.
struct RefusalCase
{
    const char *what;
    std::function<void(Inputs &, const fs::path &destination)> change;
    std::function<std::string(const fs::path &destination, const fs::path &stock)> message;
};

// Wraps a fixed expected message in a function that ignores both paths, for cases whose text names
// no folder.
std::function<std::string(const fs::path &, const fs::path &)> says(std::string message)
{
    return [message](const fs::path &, const fs::path &) {
        return message;
    };
}

// Endings shared by many expected messages. Each goes after the part that names the field and the
// character, so a change in wording is made in one place.
const std::string Unsavable = ", que no se puede guardar en el paquete.";
const std::string Breaks = ", que rompería las líneas del paquete.";

// A change that sets only the package name. It leaves the destination folder alone.
std::function<void(Inputs &, const fs::path &)> packageNamed(std::string name)
{
    return [name](Inputs &in, const fs::path &) {
        in.packageName = name;
    };
}

// Puts together the prefix every package-name refusal shares and the reason. For example, "a*"
// gives "El nombre del paquete («a*») " followed by the reason.
std::string packageNameRefused(const std::string &name, const std::string &why)
{
    return "El nombre del paquete («" + name + "») " + why;
}

// `Reserved` completes a sentence about a package or file name. `DeviceName` follows the quoted
// destination folder name in its own messages.
const std::string Reserved = "está reservado por Windows y no sirve como nombre de archivo.";
const std::string DeviceName = ": Windows reserva ese nombre para un dispositivo.";

// Sets picture `k` and writes a file of that name into the destination. The refusal then comes
// from the name itself and not from a missing copy. `k` must index the three-entry lists of
// `validInputs`.
std::function<void(Inputs &, const fs::path &)> picture(std::size_t k, std::string name)
{
    return [k, name](Inputs &in, const fs::path &destination) {
        in.lists.pictureFiles[k] = name;
        test::writeBytes(destination / pathFromUtf8(name), "copia de " + name);
    };
}

// Same as `picture`, for the sound list: the named copy is written so that only its name can be
// refused.
std::function<void(Inputs &, const fs::path &)> sound(std::size_t k, std::string name)
{
    return [k, name](Inputs &in, const fs::path &destination) {
        in.lists.soundFiles[k] = name;
        test::writeBytes(destination / pathFromUtf8(name), "copia de " + name);
    };
}

// Sets name `k` only. Names are not files, so nothing is written.
std::function<void(Inputs &, const fs::path &)> named(std::size_t k, std::string name)
{
    return [k, name](Inputs &in, const fs::path &) {
        in.lists.names[k] = name;
    };
}

// Each case starts from a fresh `validInputs`, so edits to the request never pile up. Files a
// change writes, such as the extra copies or `Otro.pac`, stay in the shared destination for the
// cases after it, so the order of the cases can matter.
const RefusalCase RefusalCases[] = {
    {"destination missing", [](Inputs &in, const fs::path &d) { in.folder = d / "no"; },
     [](const fs::path &d, const fs::path &) {
         // The folder `d / "no"` is never created. The message quotes its full path in UTF-8,
         // which is why this case needs a function instead of `says`.
         return "La carpeta de destino no existe: " + pathToUtf8(d / "no");
     }},
    {"destination is a file", [](Inputs &in, const fs::path &d) { in.folder = d / "notas.txt"; },
     [](const fs::path &d, const fs::path &) {
         // `notas.txt` is the file `SetUp` writes, so the destination exists but is not a folder.
         return "El destino no es una carpeta: " + pathToUtf8(d / "notas.txt");
     }},
    {"destination not given", [](Inputs &in, const fs::path &) { in.folder.clear(); },
     says("No se ha indicado la carpeta de destino.")},
    {"destination named after a device",
     [](Inputs &in, const fs::path &d) { in.folder = d / "aux"; },
     says("La carpeta de destino no puede llamarse «aux»" + DeviceName)},
    {"destination named after a device, with a separator at the end",
     [](Inputs &in, const fs::path &d) { in.folder = d / "CON" / ""; },
     says("La carpeta de destino no puede llamarse «CON»" + DeviceName)},
    {"destination named after a port, with an extension",
     [](Inputs &in, const fs::path &d) { in.folder = d / "Com1.paquete"; },
     says("La carpeta de destino no puede llamarse «Com1.paquete»" + DeviceName)},
    {"count word unknown",
     [](Inputs &in, const fs::path &) {
         // A row that is not in the table: word "siete", count 7, grid 7 by 1. The message lists
         // the words that are accepted.
         in.count = {"siete", 7, {7, 1}};
     },
     says("«siete» no es un número de nombres válido: ha de ser dos, tres, cuatro, seis, ocho, "
          "nueve, diez o doce.")},
    {"count word in capitals", [](Inputs &in, const fs::path &) { in.count.word = "Tres"; },
     says("«Tres» no es un número de nombres válido: ha de ser dos, tres, cuatro, seis, ocho, "
          "nueve, diez o doce.")},
    {"count disagrees with word", [](Inputs &in, const fs::path &) { in.count.count = 4; },
     says("«tres» no es un número de nombres válido: ha de ser dos, tres, cuatro, seis, ocho, "
          "nueve, diez o doce.")},
    {"too few images", [](Inputs &in, const fs::path &) { in.lists.pictureFiles.pop_back(); },
     says("Hay 2 imágenes, pero el paquete es de tres nombres.")},
    {"too many sounds",
     [](Inputs &in, const fs::path &) { in.lists.soundFiles.push_back("otro.wav"); },
     says("Hay 4 sonidos, pero el paquete es de tres nombres.")},
    {"one name", [](Inputs &in, const fs::path &) { in.lists.names.resize(1); },
     says("Hay 1 nombre, pero el paquete es de tres nombres.")},
    {"no names", [](Inputs &in, const fs::path &) { in.lists.names.clear(); },
     says("No hay ningún nombre, pero el paquete es de tres nombres.")},
    {"name with line feed", [](Inputs &in, const fs::path &) { in.lists.names[1] = "PE\nRRO"; },
     says("El nombre 2 contiene un salto de línea" + Breaks)},
    {"name with carriage return",
     [](Inputs &in, const fs::path &) { in.lists.names[2] = "GATO\r"; },
     says("El nombre 3 contiene un salto de línea" + Breaks)},
    {"name with tab", [](Inputs &in, const fs::path &) { in.lists.names[0] = "SOL\tA"; },
     says("El nombre 1 contiene un carácter de control (U+0009)" + Breaks)},
    {"name with arrow", [](Inputs &in, const fs::path &) { in.lists.names[2] = "A→B"; },
     says("El nombre 3 («A→B») contiene el carácter «→» (U+2192)" + Unsavable)},
    {"name with emoji", [](Inputs &in, const fs::path &) { in.lists.names[0] = "SOL 😀"; },
     says("El nombre 1 («SOL 😀») contiene el carácter «😀» (U+1F600)" + Unsavable)},
    {"name not UTF-8", [](Inputs &in, const fs::path &) { in.lists.names[1] = "ni\xF1o"; },
     says("El nombre 2 («ni\\xF1o») contiene bytes que no forman texto UTF-8 válido.")},
    {"image in a folder",
     [](Inputs &in, const fs::path &) { in.lists.pictureFiles[1] = "fotos/sol.gif"; },
     says("El archivo de imagen 2 («fotos/sol.gif») debe ser un nombre de archivo, sin carpeta.")},
    {"sound in a Windows folder",
     [](Inputs &in, const fs::path &) { in.lists.soundFiles[2] = "sonidos\\gato.wav"; },
     says("El archivo de sonido 3 («sonidos\\gato.wav») debe ser un nombre de archivo, sin "
          "carpeta.")},
    {"image without name", [](Inputs &in, const fs::path &) { in.lists.pictureFiles[0] = ""; },
     says("El archivo de imagen 1 no tiene nombre.")},
    {"image named ..", [](Inputs &in, const fs::path &) { in.lists.pictureFiles[0] = ".."; },
     says("El archivo de imagen 1 («..») no es un nombre de archivo.")},
    {"sound Windows-1252 cannot hold",
     [](Inputs &in, const fs::path &) { in.lists.soundFiles[0] = "狗.wav"; },
     says("El archivo de sonido 1 («狗.wav») contiene el carácter «狗» (U+72D7)" + Unsavable)},
    {"sound with line break",
     [](Inputs &in, const fs::path &) { in.lists.soundFiles[1] = "a\r\nb.wav"; },
     says("El archivo de sonido 2 contiene un salto de línea" + Breaks)},
    {"package with slash", packageNamed("mis/paquete"),
     says(packageNameRefused("mis/paquete", "no puede llevar «/»: ha de ser un nombre de "
                                            "archivo, sin carpeta."))},
    {"package with backslash", packageNamed("mis\\paquete"),
     says(packageNameRefused("mis\\paquete", "no puede llevar «\\»: ha de ser un nombre de "
                                             "archivo, sin carpeta."))},
    {"package ..", packageNamed(".."),
     says(packageNameRefused("..", "no es un nombre de archivo válido."))},
    {"package with colon", packageNamed("a:b"),
     says(packageNameRefused("a:b", "no puede llevar «:», que Windows no admite en los nombres "
                                    "de archivo."))},
    {"package with question mark", packageNamed("¿qué?"),
     says(packageNameRefused("¿qué?", "no puede llevar «?», que Windows no admite en los "
                                      "nombres de archivo."))},
    {"package with star", packageNamed("a*"),
     says(packageNameRefused("a*", "no puede llevar «*», que Windows no admite en los nombres de "
                                   "archivo."))},
    {"package CON", packageNamed("CON"), says(packageNameRefused("CON", Reserved))},
    {"package con.txt", packageNamed("con.txt"), says(packageNameRefused("con.txt", Reserved))},
    {"package Nul", packageNamed("Nul"), says(packageNameRefused("Nul", Reserved))},
    {"package AUX", packageNamed("AUX"), says(packageNameRefused("AUX", Reserved))},
    {"package prn", packageNamed("prn"), says(packageNameRefused("prn", Reserved))},
    {"package COM1", packageNamed("COM1"), says(packageNameRefused("COM1", Reserved))},
    {"package lpt9.x", packageNamed("lpt9.x"), says(packageNameRefused("lpt9.x", Reserved))},
    {"package COM¹", packageNamed("COM¹"), says(packageNameRefused("COM¹", Reserved))},
    {"package trailing dot", packageNamed("Paquete."),
     says(packageNameRefused("Paquete.", "no puede terminar en punto."))},
    {"package trailing blank", packageNamed("Paquete "),
     says(packageNameRefused("Paquete ", "no puede terminar en un espacio en blanco."))},
    {"package Windows-1252 cannot hold", packageNamed("Ωmega"),
     says("El nombre del paquete («Ωmega») contiene el carácter «Ω» (U+03A9)" + Unsavable)},
    {"package with line break", packageNamed("Mi\npaquete"),
     says("El nombre del paquete contiene un salto de línea" + Breaks)},
    {"name empty", named(2, ""), says("El nombre 3 está vacío.")},
    {"name of blanks", named(0, "  \u00A0\u2003"),
     says("El nombre 1 solo tiene espacios en blanco.")},
    {"name with braces", named(1, "{LUNA}"),
     says("El nombre 2 («{LUNA}») no puede llevar «{» ni «}», que el paquete usa para separar sus "
          "datos.")},
    {"name with a lone accent", named(0, "TAX\u0301I"),
     says("El nombre 1 («TAX\u0301I») contiene un acento o signo suelto, que no se une a ninguna "
          "letra (U+0301)" +
          Unsavable)},
    {"name with an invisible character", named(0, "SO\u200BL"),
     says("El nombre 1 («SO\u200BL») contiene un carácter invisible (U+200B)" + Unsavable)},
    {"package of 240 letters", packageNamed(std::string(240, 'p')),
     says(packageNameRefused(std::string(240, 'p'), "es demasiado largo para un nombre de archivo "
                                                    "en la carpeta de destino."))},
    {"package .pac alone", packageNamed(".PAC"),
     says("El nombre del paquete («.PAC») no tiene nada antes de «.pac».")},
    {"copy name with braces", picture(1, "{luna}.gif"),
     says("El archivo de imagen 2 («{luna}.gif») no puede llevar «{», que el paquete usa en sus "
          "listas.")},
    {"copy name a device", picture(0, "con.gif"),
     says("El archivo de imagen 1 («con.gif») " + Reserved)},
    {"copy name of a stock file", sound(2, "bien3.WAV"),
     says("El archivo de sonido 3 («bien3.WAV») se llama como un archivo del paquete, que lo "
          "reemplazaría.")},
    {"copy name of an activity", picture(2, "Acti5l.ass"),
     says("El archivo de imagen 3 («Acti5l.ass») se llama como un archivo del paquete, que lo "
          "reemplazaría.")},
#ifndef _WIN32
    // A folder on Windows cannot hold both: there the two names are one file.
    {"copies one file for Windows", picture(1, "SOL.gif"),
     says("El archivo de imagen 2 («SOL.gif») y «sol.gif» solo se distinguen por las mayúsculas: "
          "en Windows serían el mismo archivo.")},
#endif
    {"copy missing", [](Inputs &in, const fs::path &) { in.lists.soundFiles[1] = "falta.wav"; },
     says("Falta el sonido «falta.wav» en la carpeta del paquete.")},
    {"another package in the folder",
     [](Inputs &, const fs::path &d) { test::writeBytes(d / "Otro.pac", "otro paquete"); },
     says("La carpeta ya contiene el paquete «Otro.pac».")},
    {"stock file missing",
     [](Inputs &in, const fs::path &) { fs::remove(in.stockFolder / "Bien3.wav"); },
     [](const fs::path &, const fs::path &stock) {
         // The stock folder path comes from the request after the change. The test passes it in as
         // `in.stockFolder`.
         return "Falta el archivo «Bien3.wav» en la carpeta " + pathToUtf8(stock) + ".";
     }},
    {"stock picture of no bytes",
     [](Inputs &in, const fs::path &) { test::writeBytes(in.stockFolder / "Clipbrd.gif", ""); },
     [](const fs::path &, const fs::path &stock) {
         // An empty file cannot be a GIF, so the builder has to read the stock picture and not
         // just check that it exists.
         return "El archivo «Clipbrd.gif» de la carpeta " + pathToUtf8(stock) +
                " está dañado: no es un GIF completo que el reproductor tome.";
     }},
    {"stock sound cut short",
     [](Inputs &in, const fs::path &) {
         // The stock sound is read first so that a shortened copy of the same bytes can be written
         // back.
         const std::string wave = test::readBytes(in.stockFolder / "Estupend.wav");
         // Drops the last four bytes, leaving a WAV the builder must find incomplete.
         test::writeBytes(in.stockFolder / "Estupend.wav", wave.substr(0, wave.size() - 4));
     },
     [](const fs::path &, const fs::path &stock) {
         // The stock folder path is quoted in the message, so it is computed from the argument.
         return "El archivo «Estupend.wav» de la carpeta " + pathToUtf8(stock) +
                " está dañado: no es un WAV completo que el reproductor tome.";
     }},
    {"last stock file missing",
     [](Inputs &in, const fs::path &) { fs::remove(in.stockFolder / "Blkbrd.gif"); },
     [](const fs::path &, const fs::path &stock) {
         // A missing stock picture gives the same message as the missing sound above, with the
         // stock path filled in.
         return "Falta el archivo «Blkbrd.gif» en la carpeta " + pathToUtf8(stock) + ".";
     }},
};

// A folder of an earlier package, so that a refused run could show by touching it.
class PackageFailureTest : public ::testing::Test
{
protected:
    // Owns the scratch folder. It is declared before `destination_`, whose initialiser uses it, so
    // member order matters here.
    test::TempFolder temp_;
    // The package folder under the scratch folder. `SetUp` fills it before each test.
    fs::path destination_ = temp_.path() / "paquete";

    // Each test starts with an earlier two-name package already built in the destination. It also
    // has a teacher's note and the copies the three-name `validInputs` need, so any write by a
    // refused build would show in the snapshot.
    void SetUp() override
    {
        fs::create_directory(destination_);
        // An unrelated file the builder must leave alone. The "destination is a file" case also
        // uses it.
        test::writeBytes(destination_ / "notas.txt", "de la maestra");
        Inputs earlier = validInputs();
        // `findNamesCount` is dereferenced at once, so "dos" must be a row of the table.
        earlier.count = *findNamesCount("dos");
        // The lists are given in the order pictures, sounds, names.
        earlier.lists = {{"perro.gif", "casa.gif"}, {"perro.wav", "casa.wav"}, {"PERRO", "CASA"}};
        // The earlier package's pictures and sounds must be in the folder before `buildPackage`
        // will accept its lists.
        test::placeCopies(destination_, earlier.lists);
        // The earlier build must succeed. A throw here fails `SetUp` before any test body runs.
        buildPackage(earlier);
        // The copies for the three-name request are placed after the earlier build, so they sit
        // beside the earlier package's files.
        test::placeCopies(destination_, validInputs().lists);
    }

    // Returns a fresh request each call: three names, no package name, and a stock folder made
    // under the scratch folder's "serie" on every call.
    Inputs validInputs() const
    {
        return {.folder = destination_,
                .count = *findNamesCount("tres"),
                .packageName = {},
                .lists = {{"sol.gif", "luna.gif", "gato.gif"},
                          {"sol.wav", "luna.wav", "gato.wav"},
                          {"SOL", "LUNA", "GATO"}},
                .stockFolder = test::makeStockFolder(temp_.path() / "serie")};
    }
};

// The baseline for the refusal test. If these inputs failed, every refusal case could pass without
// testing its own check.
TEST_F(PackageFailureTest, TheUnchangedInputsAreAccepted)
{
    const Inputs in = validInputs();
    EXPECT_NO_THROW(buildPackage(in));
}

// Each case is built and must throw a `BuildError` with the exact text. The whole scratch tree,
// stock folder included, must be byte-for-byte as it was after the change.
TEST_F(PackageFailureTest, RefusedInputsNameTheCulpritAndWriteNothing)
{
    for (const RefusalCase &c : RefusalCases) {
        SCOPED_TRACE(c.what);
        Inputs in = validInputs();
        c.change(in, destination_);
        // Taken after the change, so files the change itself writes or removes count as the state
        // to keep.
        const auto before = snapshot(temp_.path());

        // Stays empty if `buildPackage` returns without throwing. The comparison below then fails.
        // Other exception types end the test.
        std::string message;
        try {
            buildPackage(in);
        } catch (const BuildError &error) {
            message = error.what();
        }
        // The expected text is built from the request after the change, so a case that edits the
        // stock folder gets its own path.
        EXPECT_EQ(message, c.message(destination_, in.stockFolder));
        EXPECT_EQ(snapshot(temp_.path()), before);
    }
}

// A non-empty folder stands where the build writes `Acti3.ass`. A plain remove cannot delete it,
// and the check must find it before any file is touched.
TEST_F(PackageFailureTest, AFolderInTheWayIsFoundBeforeAnythingIsWritten)
{
    // Removes the file of that name, which may already be in the folder, so that the folder can
    // take its place.
    fs::remove(destination_ / "Acti3.ass");
    fs::create_directory(destination_ / "Acti3.ass");
    test::writeBytes(destination_ / "Acti3.ass" / "dentro.txt", "dentro");
    // The state to keep includes the folder and its content.
    const auto before = snapshot(temp_.path());

    try {
        buildPackage(validInputs());
        // Reached only if the build returns normally.
        FAIL() << "no BuildError";
    } catch (const BuildError &error) {
        EXPECT_EQ(std::string(error.what()), "No se ha podido escribir el archivo «" +
                                                 pathToUtf8(destination_ / "Acti3.ass") +
                                                 "»: en su lugar hay una carpeta.");
    }
    // Nothing changed: the conflict was found before the first write.
    EXPECT_EQ(snapshot(temp_.path()), before);
}

#ifndef _WIN32
// Stands in for a full disk: the file size limit holds for root as well, where permission bits
// would not stop a write.
class FileSizeLimit
{
public:
    // Sets the soft file size limit for the whole process and ignores SIGXFSZ. A write past the
    // limit then fails with an error instead of killing the test. The hard limit is copied from
    // the saved one and not raised.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The saved limit and handler are what the destructor puts back.
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        // Only `rlim_cur` changes, and a soft limit may not exceed the hard limit. A small value
        // such as 64 is below any usual hard limit.
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Not copyable, so the limit and handler are restored exactly once.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    // Restores the limit first, then the SIGXFSZ handler.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }

private:
    // Limits as they were before the constructor, both soft and hard.
    rlimit saved_{};
    // The SIGXFSZ handler that `std::signal` returned, put back on destruction.
    void (*savedHandler_)(int) = nullptr;
};

// A write that fails partway through must leave the earlier package and every other file as they
// were.
TEST_F(PackageFailureTest, AFullDiskKeepsTheEarlierPackage)
{
    Inputs in = validInputs();
    // Taken before the limit, so it describes the folder the failed build must leave behind.
    const auto before = snapshot(temp_.path());
    std::string message;
    {
        // 64 bytes is below the size of the file the build fails on. The inner block ends the
        // limit before the checks below run.
        const FileSizeLimit limit(64);
        try {
            buildPackage(in);
        } catch (const BuildError &error) {
            message = error.what();
        }
    }
    // `Presen.ass` is the file the build fails on under this limit. Its name and path are in the
    // message.
    EXPECT_EQ(message, "No se ha podido escribir el archivo «" +
                           pathToUtf8(destination_ / "Presen.ass") +
                           "»: el archivo es demasiado grande.");
    // The earlier package and every other file under the scratch folder are unchanged after the
    // failed write.
    EXPECT_EQ(snapshot(temp_.path()), before);
}
#endif

} // namespace
} // namespace tornavela
