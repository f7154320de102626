// Builds that are refused before writing, and builds that fail while writing.

#include "test_support.h"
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
using test::ReadBytes;
using test::Snapshot;

struct Inputs
{
    WizardState state;
    PackageLists lists;
    fs::path stock;
};

struct RefusalCase
{
    const char *what;
    std::function<void(Inputs &, const fs::path &destination)> change;
    std::function<std::string(const fs::path &destination, const fs::path &stock)> message;
};

std::function<std::string(const fs::path &, const fs::path &)> Says(std::string message)
{
    return [message](const fs::path &, const fs::path &) {
        return message;
    };
}

const std::string Unsavable = ", que no se puede guardar en el paquete.";
const std::string Breaks = ", que rompería las líneas del paquete.";

std::function<void(Inputs &, const fs::path &)> PackageNamed(std::string name)
{
    return [name](Inputs &in, const fs::path &) {
        in.state.PackageName() = name;
    };
}

std::string PackageNameRefused(const std::string &name, const std::string &why)
{
    return "El nombre del paquete («" + name + "») " + why;
}

const std::string Reserved = "está reservado por Windows y no sirve como nombre de archivo.";

const RefusalCase RefusalCases[] = {
    {"destination missing",
     [](Inputs &in, const fs::path &d) { in.state.DestinationFolder() = PathToUtf8(d / "no"); },
     [](const fs::path &d, const fs::path &) {
         return "La carpeta de destino no existe: " + PathToUtf8(d / "no");
     }},
    {"destination is a file",
     [](Inputs &in, const fs::path &d) {
         in.state.DestinationFolder() = PathToUtf8(d / "notas.txt");
     },
     [](const fs::path &d, const fs::path &) {
         return "El destino no es una carpeta: " + PathToUtf8(d / "notas.txt");
     }},
    {"destination not given",
     [](Inputs &in, const fs::path &) { in.state.DestinationFolder() = ""; },
     Says("No se ha indicado la carpeta de destino.")},
    {"count word unknown",
     [](Inputs &in, const fs::path &) { in.state.NamesCountWord() = "siete"; },
     Says("«siete» no es un número de nombres válido: ha de ser dos, tres, cuatro, seis, ocho, "
          "nueve, diez o doce.")},
    {"count word in capitals",
     [](Inputs &in, const fs::path &) { in.state.NamesCountWord() = "Tres"; },
     Says("«Tres» no es un número de nombres válido: ha de ser dos, tres, cuatro, seis, ocho, "
          "nueve, diez o doce.")},
    {"count disagrees with word", [](Inputs &in, const fs::path &) { in.state.NamesCount = 4; },
     Says("El número de nombres (4) no coincide con «tres».")},
    {"too few images", [](Inputs &in, const fs::path &) { in.lists.ImageFiles.pop_back(); },
     Says("Hay 2 imágenes, pero el paquete es de tres nombres.")},
    {"too many sounds",
     [](Inputs &in, const fs::path &) { in.lists.SoundFiles.push_back("otro.wav"); },
     Says("Hay 4 sonidos, pero el paquete es de tres nombres.")},
    {"one name", [](Inputs &in, const fs::path &) { in.lists.NameTexts.resize(1); },
     Says("Hay 1 nombre, pero el paquete es de tres nombres.")},
    {"no names", [](Inputs &in, const fs::path &) { in.lists.NameTexts.clear(); },
     Says("No hay ningún nombre, pero el paquete es de tres nombres.")},
    {"name with line feed", [](Inputs &in, const fs::path &) { in.lists.NameTexts[1] = "PE\nRRO"; },
     Says("El nombre 2 contiene un salto de línea" + Breaks)},
    {"name with carriage return",
     [](Inputs &in, const fs::path &) { in.lists.NameTexts[2] = "GATO\r"; },
     Says("El nombre 3 contiene un salto de línea" + Breaks)},
    {"name with tab", [](Inputs &in, const fs::path &) { in.lists.NameTexts[0] = "SOL\tA"; },
     Says("El nombre 1 contiene un carácter de control (U+0009)" + Breaks)},
    {"name with arrow", [](Inputs &in, const fs::path &) { in.lists.NameTexts[2] = "A→B"; },
     Says("El nombre 3 («A→B») contiene el carácter «→» (U+2192)" + Unsavable)},
    {"name with emoji", [](Inputs &in, const fs::path &) { in.lists.NameTexts[0] = "SOL 😀"; },
     Says("El nombre 1 («SOL 😀») contiene el carácter «😀» (U+1F600)" + Unsavable)},
    {"name not UTF-8", [](Inputs &in, const fs::path &) { in.lists.NameTexts[1] = "ni\xF1o"; },
     Says("El nombre 2 contiene bytes que no forman texto UTF-8 válido.")},
    {"image in a folder",
     [](Inputs &in, const fs::path &) { in.lists.ImageFiles[1] = "fotos/sol.gif"; },
     Says("El archivo de imagen 2 («fotos/sol.gif») debe ser un nombre de archivo, sin carpeta.")},
    {"sound in a Windows folder",
     [](Inputs &in, const fs::path &) { in.lists.SoundFiles[2] = "sonidos\\gato.wav"; },
     Says("El archivo de sonido 3 («sonidos\\gato.wav») debe ser un nombre de archivo, sin "
          "carpeta.")},
    {"image without name", [](Inputs &in, const fs::path &) { in.lists.ImageFiles[0] = ""; },
     Says("El archivo de imagen 1 no tiene nombre.")},
    {"image named ..", [](Inputs &in, const fs::path &) { in.lists.ImageFiles[0] = ".."; },
     Says("El archivo de imagen 1 («..») no es un nombre de archivo.")},
    {"sound Windows-1252 cannot hold",
     [](Inputs &in, const fs::path &) { in.lists.SoundFiles[0] = "狗.wav"; },
     Says("El archivo de sonido 1 («狗.wav») contiene el carácter «狗» (U+72D7)" + Unsavable)},
    {"sound with line break",
     [](Inputs &in, const fs::path &) { in.lists.SoundFiles[1] = "a\r\nb.wav"; },
     Says("El archivo de sonido 2 contiene un salto de línea" + Breaks)},
    {"package with slash", PackageNamed("mis/paquete"),
     Says(PackageNameRefused("mis/paquete", "no puede llevar «/»: ha de ser un nombre de "
                                            "archivo, sin carpeta."))},
    {"package with backslash", PackageNamed("mis\\paquete"),
     Says(PackageNameRefused("mis\\paquete", "no puede llevar «\\»: ha de ser un nombre de "
                                             "archivo, sin carpeta."))},
    {"package ..", PackageNamed(".."),
     Says(PackageNameRefused("..", "no es un nombre de archivo válido."))},
    {"package with colon", PackageNamed("a:b"),
     Says(PackageNameRefused("a:b", "no puede llevar «:», que Windows no admite en los nombres "
                                    "de archivo."))},
    {"package with question mark", PackageNamed("¿qué?"),
     Says(PackageNameRefused("¿qué?", "no puede llevar «?», que Windows no admite en los "
                                      "nombres de archivo."))},
    {"package with star", PackageNamed("a*"),
     Says(PackageNameRefused("a*", "no puede llevar «*», que Windows no admite en los nombres de "
                                   "archivo."))},
    {"package CON", PackageNamed("CON"), Says(PackageNameRefused("CON", Reserved))},
    {"package con.txt", PackageNamed("con.txt"), Says(PackageNameRefused("con.txt", Reserved))},
    {"package Nul", PackageNamed("Nul"), Says(PackageNameRefused("Nul", Reserved))},
    {"package AUX", PackageNamed("AUX"), Says(PackageNameRefused("AUX", Reserved))},
    {"package prn", PackageNamed("prn"), Says(PackageNameRefused("prn", Reserved))},
    {"package COM1", PackageNamed("COM1"), Says(PackageNameRefused("COM1", Reserved))},
    {"package lpt9.x", PackageNamed("lpt9.x"), Says(PackageNameRefused("lpt9.x", Reserved))},
    {"package COM¹", PackageNamed("COM¹"), Says(PackageNameRefused("COM¹", Reserved))},
    {"package trailing dot", PackageNamed("Paquete."),
     Says(PackageNameRefused("Paquete.", "no puede terminar en punto."))},
    {"package trailing blank", PackageNamed("Paquete "),
     Says(PackageNameRefused("Paquete ", "no puede terminar en un espacio en blanco."))},
    {"package Windows-1252 cannot hold", PackageNamed("Ωmega"),
     Says("El nombre del paquete («Ωmega») contiene el carácter «Ω» (U+03A9)" + Unsavable)},
    {"package with line break", PackageNamed("Mi\npaquete"),
     Says("El nombre del paquete contiene un salto de línea" + Breaks)},
    {"stock file missing", [](Inputs &in, const fs::path &) { fs::remove(in.stock / "Bien3.wav"); },
     [](const fs::path &, const fs::path &stock) {
         return "Falta el archivo «Bien3.wav» en la carpeta " + PathToUtf8(stock) + ".";
     }},
    {"last stock file missing",
     [](Inputs &in, const fs::path &) { fs::remove(in.stock / "Blkbrd.gif"); },
     [](const fs::path &, const fs::path &stock) {
         return "Falta el archivo «Blkbrd.gif» en la carpeta " + PathToUtf8(stock) + ".";
     }},
};

// A folder of an earlier package, so that a refused run could show by touching it.
class PackageFailureTest : public ::testing::Test
{
protected:
    test::TempFolder temp;
    fs::path destination = temp.path() / "paquete";

    void SetUp() override
    {
        fs::create_directory(destination);
        test::WriteBytes(destination / "Presen.ass", "paquete anterior\r\n");
        test::WriteBytes(destination / "notas.txt", "de la maestra");
    }

    Inputs ValidInputs() const
    {
        Inputs in;
        in.state.DestinationFolder() = PathToUtf8(destination);
        in.state.NamesCountWord() = "tres";
        in.state.NamesCount = 3;
        in.lists = {{"sol.gif", "luna.gif", "gato.gif"},
                    {"sol.wav", "luna.wav", "gato.wav"},
                    {"SOL", "LUNA", "GATO"}};
        in.stock = test::MakeStockFolder(temp.path() / "serie");
        return in;
    }
};

TEST_F(PackageFailureTest, TheUnchangedInputsAreAccepted)
{
    Inputs in = ValidInputs();
    EXPECT_NO_THROW(PackageBuilder(in.state, in.lists, in.stock));
}

TEST_F(PackageFailureTest, RefusedInputsNameTheCulpritAndWriteNothing)
{
    for (const RefusalCase &c : RefusalCases) {
        SCOPED_TRACE(c.what);
        Inputs in = ValidInputs();
        c.change(in, destination);
        const std::string packageName = in.state.PackageName();
        const auto before = Snapshot(temp.path());

        std::string message;
        try {
            PackageBuilder(in.state, in.lists, in.stock);
        } catch (const BuildError &error) {
            message = error.what();
        }
        EXPECT_EQ(message, c.message(destination, in.stock));
        EXPECT_EQ(Snapshot(temp.path()), before);
        EXPECT_EQ(in.state.PackageName(), packageName);
    }
}

std::vector<std::string> TemporaryFilesIn(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".tmp")
            names.push_back(PathToUtf8(entry.path().filename()));
    return names;
}

TEST_F(PackageFailureTest, AFolderInTheWayStopsTheRunAtThatFile)
{
    fs::create_directory(destination / "Acti3.ass");
    test::WriteBytes(destination / "Acti3.ass" / "dentro.txt", "dentro");
    Inputs in = ValidInputs();

    try {
        PackageBuilder(in.state, in.lists, in.stock);
        FAIL() << "no BuildError";
    } catch (const BuildError &error) {
        EXPECT_EQ(std::string(error.what()), "No se ha podido escribir el archivo «" +
                                                 PathToUtf8(destination / "Acti3.ass") +
                                                 "»: en su lugar hay una carpeta.");
    }
    // Written before the failure, and complete.
    EXPECT_EQ(test::ReadLines(destination / "Presen.ass").size(), 31u);
    EXPECT_EQ(test::ReadLines(destination / "Acti1.ass").size(), 36u);
    EXPECT_EQ(test::ReadLines(destination / "Acti2c.ass").size(), 37u);
    // Not reached.
    EXPECT_FALSE(fs::exists(destination / "Acti4.ass"));
    EXPECT_FALSE(fs::exists(destination / "Nombres.pac"));
    EXPECT_EQ(in.state.PackageName(), "");
    EXPECT_EQ(ReadBytes(destination / "Acti3.ass" / "dentro.txt"), "dentro");
    EXPECT_EQ(TemporaryFilesIn(destination), std::vector<std::string>{});
}

#ifndef _WIN32
// Stands in for a full disk: the file size limit holds for root as well, where permission bits
// would not stop a write.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

TEST_F(PackageFailureTest, AWriteThatFailsKeepsTheOldFile)
{
    Inputs in = ValidInputs();
    std::string message;
    {
        const FileSizeLimit limit(64);
        try {
            PackageBuilder(in.state, in.lists, in.stock);
        } catch (const BuildError &error) {
            message = error.what();
        }
    }
    EXPECT_EQ(message, "No se ha podido escribir el archivo «" +
                           PathToUtf8(destination / "Presen.ass") +
                           "»: el archivo es demasiado grande.");
    EXPECT_EQ(ReadBytes(destination / "Presen.ass"), "paquete anterior\r\n");
    EXPECT_EQ(TemporaryFilesIn(destination), std::vector<std::string>{});
}
#endif

} // namespace
} // namespace tornavela
