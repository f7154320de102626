#include "build_command.h"
#include "package_test_support.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sstream>

namespace tornavela::cli {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::readLines;
using test::snapshot;
using test::writeBytes;

struct Result
{
    int exitCode;
    std::string out;
    std::string err;
};

const std::string Usage = "Uso: tornavela-build --out CARPETA --count CANTIDAD";

std::string littleEndian(std::uint32_t value, int bytes)
{
    std::string text;
    for (int i = 0; i < bytes; ++i, value >>= 8)
        text += static_cast<char>(value & 0xFF);
    return text;
}

// The smallest files the player takes as they are, told apart by the bytes that follow.
std::string playerGif(const std::string &tail)
{
    return "GIF89a" + littleEndian(148, 2) + littleEndian(84, 2) + tail;
}

std::string playerWav(const std::string &samples)
{
    const std::string format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(22050, 4) +
                               littleEndian(44100, 4) + littleEndian(2, 2) + littleEndian(16, 2);
    const std::string chunks = "fmt " + littleEndian(16, 4) + format + "data" +
                               littleEndian(static_cast<std::uint32_t>(samples.size()), 4) +
                               samples;
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" +
           chunks;
}

// A teacher's pictures and sounds spread over two folders, and an executable's folder with the
// stock files beside it.
class BuildCommandTest : public ::testing::Test
{
protected:
    test::TempFolder temp_;
    fs::path work_ = temp_.path();
    fs::path destination_ = work_ / "paquete";
    fs::path executableFolder_ = work_ / "bin";

    void SetUp() override
    {
        fs::create_directories(work_ / "fotos");
        fs::create_directories(work_ / "sonidos");
        for (const char *name : {"sol", "luna", "gato"}) {
            writeBytes(work_ / "fotos" / (std::string(name) + ".gif"), playerGif(name));
            writeBytes(work_ / "sonidos" / (std::string(name) + ".wav"), playerWav(name));
        }
        test::makeStockFolder(executableFolder_);
    }

    std::string image(const char *name) const
    {
        return pathToUtf8(work_ / "fotos" / (std::string(name) + ".gif"));
    }
    std::string sound(const char *name) const
    {
        return pathToUtf8(work_ / "sonidos" / (std::string(name) + ".wav"));
    }

    Result Run(std::vector<std::string> options) const
    {
        options.insert(options.begin(), "tornavela-build");
        std::ostringstream out, err;
        const int exitCode = runBuildCommand(options, executableFolder_, out, err);
        return {exitCode, out.str(), err.str()};
    }

    std::vector<std::string> twoNames(const std::string &count) const
    {
        return {"--out",       pathToUtf8(destination_),
                "--count",     count,
                "--entry",     image("sol"),
                sound("sol"),  "SOL",
                "--entry",     image("luna"),
                sound("luna"), "LUNA"};
    }
};

TEST_F(BuildCommandTest, BuildsByWordOrNumberCopyingTheMediaAndPrintsTheIndex)
{
    for (const char *count : {"dos", "2"}) {
        SCOPED_TRACE(count);
        fs::remove_all(destination_);
        const Result result = Run(twoNames(count));

        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, pathToUtf8(destination_ / "Nombres.pac") + "\n");
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(readBytes(destination_ / "sol.gif"), playerGif("sol"));
        EXPECT_EQ(readBytes(destination_ / "luna.wav"), playerWav("luna"));
        EXPECT_EQ(readLines(destination_ / "Imasotxt.txt"),
                  (std::vector<std::string>{"{sol.gif}{sol.wav}", "{luna.gif}{luna.wav}"}));
        EXPECT_EQ(readLines(destination_ / "Nombrtxt.txt"),
                  (std::vector<std::string>{"SOL", "LUNA"}));
        EXPECT_EQ(readLines(destination_ / "Nombres.pac").size(), 23u);
        EXPECT_EQ(readBytes(destination_ / "Bien3.wav"),
                  readBytes(executableFolder_ / "Bien3.wav"));
    }
}

TEST_F(BuildCommandTest, PackageNameAndANewNestedFolder)
{
    destination_ = work_ / "nueva" / "carpeta";
    std::vector<std::string> options = twoNames("dos");
    options.insert(options.end(), {"--package", "Mipaque"});

    const Result result = Run(options);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, pathToUtf8(destination_ / "Mipaque.pac") + "\n");
    EXPECT_TRUE(fs::is_regular_file(destination_ / "Mipaque.pac"));
    EXPECT_FALSE(fs::exists(destination_ / "Nombres.pac"));
}

TEST_F(BuildCommandTest, AMediaFileAlreadyInTheFolderIsLeftUntouchedAndOthersAreReplaced)
{
    fs::create_directory(destination_);
    writeBytes(destination_ / "sol.gif", playerGif("ya en la carpeta"));
    const fs::file_time_type old = test::pastFileTime(std::chrono::hours(48));
    fs::last_write_time(destination_ / "sol.gif", old);
    writeBytes(destination_ / "luna.wav", "WAV de antes");

    const Result result = Run({"--out", pathToUtf8(destination_), "--count", "dos", "--entry",
                               pathToUtf8(destination_ / "sol.gif"), sound("sol"), "SOL", "--entry",
                               image("luna"), sound("luna"), "LUNA"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(readBytes(destination_ / "sol.gif"), playerGif("ya en la carpeta"));
    EXPECT_EQ(fs::last_write_time(destination_ / "sol.gif"), old);
    EXPECT_EQ(readBytes(destination_ / "luna.wav"), playerWav("luna"));
}

// Folder names are not written into the package, so they may hold any letter, even one that
// the package's files could not.
TEST_F(BuildCommandTest, FoldersWithAccentsAndLettersBeyondWindows1252)
{
    const fs::path media = work_ / pathFromUtf8("fotos de Łódź 狗");
    fs::create_directory(media);
    fs::copy_file(image("sol"), media / pathFromUtf8("ñandú.gif"));
    destination_ = work_ / pathFromUtf8("Canción Ωmega");
    const Result result = Run({"--out", pathToUtf8(destination_), "--count", "dos", "--entry",
                               pathToUtf8(media / pathFromUtf8("ñandú.gif")), sound("sol"), "ÑANDÚ",
                               "--entry", image("luna"), sound("luna"), "LUNA"});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, pathToUtf8(destination_ / "Nombres.pac") + "\n");
    EXPECT_EQ(readBytes(destination_ / pathFromUtf8("ñandú.gif")), playerGif("sol"));
    EXPECT_EQ(readLines(destination_ / "Imasotxt.txt"),
              (std::vector<std::string>{"{\xF1"
                                        "and\xFA.gif}{sol.wav}",
                                        "{luna.gif}{luna.wav}"}));
}

TEST_F(BuildCommandTest, FindsTheStockFilesBesideTheExecutableOrInTheDataFolder)
{
    const fs::path installed = work_ / "share" / "tornavela";
    fs::create_directories(installed.parent_path());
    fs::rename(executableFolder_, installed);
    fs::create_directory(executableFolder_);
    writeBytes(installed / "Bien3.wav", "Bien3 instalado");

    Result result = Run(twoNames("dos"));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(readBytes(destination_ / "Bien3.wav"), "Bien3 instalado");

    fs::remove(installed / "Clipbrd.gif");
    fs::remove_all(destination_);
    result = Run(twoNames("dos"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Falta el archivo «Bien3.wav» en la carpeta " +
                              pathToUtf8(executableFolder_) + ".\n");

    result = Run([&] {
        auto options = twoNames("dos");
        options.insert(options.end(), {"--stock", pathToUtf8(work_ / "no-existe")});
        return options;
    }());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Falta el archivo «Bien3.wav» en la carpeta " +
                              pathToUtf8(work_ / "no-existe") + ".\n");
}

TEST_F(BuildCommandTest, RefusedBuildsExitWithOneAndWriteNothing)
{
    struct Case
    {
        const char *what;
        std::vector<std::string> options;
        std::string message;
    };
    writeBytes(work_ / "fotos" / "foto.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10));
    writeBytes(work_ / "fotos" / "ancha.gif",
               "GIF89a" + littleEndian(149, 2) + littleEndian(84, 2));
    writeBytes(work_ / "sonidos" / "voz.mp3", std::string("ID3\x04\0\0\0\0\0\0", 10));
    const std::string notAPlayerPicture =
        "» no es GIF ni BMP de 148 × 84 píxeles como máximo, lo único que admite el reproductor; "
        "esta versión de tornavela-build no convierte imágenes.";
    const std::string out = pathToUtf8(destination_);
    const Case cases[] = {
        {"photo the player cannot show",
         {"--out", out, "--count", "2", "--entry", image("sol"), sound("sol"), "SOL", "--entry",
          pathToUtf8(work_ / "fotos" / "foto.jpg"), sound("luna"), "LUNA"},
         "La imagen «" + pathToUtf8(work_ / "fotos" / "foto.jpg") + notAPlayerPicture},
        {"GIF wider than the player's pictures",
         {"--out", out, "--count", "2", "--entry", image("ancha"), sound("sol"), "SOL", "--entry",
          image("luna"), sound("luna"), "LUNA"},
         "La imagen «" + image("ancha") + notAPlayerPicture},
        {"sound the player cannot play",
         {"--out", out, "--count", "2", "--entry", image("sol"), sound("sol"), "SOL", "--entry",
          image("luna"), pathToUtf8(work_ / "sonidos" / "voz.mp3"), "LUNA"},
         "El sonido «" + pathToUtf8(work_ / "sonidos" / "voz.mp3") +
             "» no es WAV PCM ni MIDI, lo único que admite el reproductor; esta versión de "
             "tornavela-build no convierte sonidos."},
        {"fewer entries than the count",
         {"--out", out, "--count", "tres", "--entry", image("sol"), sound("sol"), "SOL", "--entry",
          image("luna"), sound("luna"), "LUNA"},
         "Se han dado 2 entradas (--entry), pero el paquete es de tres nombres."},
        {"name with a line break",
         {"--out", out, "--count", "2", "--entry", image("sol"), sound("sol"), "SOL", "--entry",
          image("luna"), sound("luna"), "LU\nNA"},
         "El nombre 2 contiene un salto de línea, que rompería las líneas del paquete."},
        {"missing picture",
         {"--out", out, "--count", "2", "--entry", image("sol"), sound("sol"), "SOL", "--entry",
          image("perro"), sound("luna"), "LUNA"},
         "No se encuentra la imagen «" + image("perro") + "»."},
        {"sound is a folder",
         {"--out", out, "--count", "2", "--entry", image("sol"), pathToUtf8(work_ / "sonidos"),
          "SOL", "--entry", image("luna"), sound("luna"), "LUNA"},
         "No se encuentra el sonido «" + pathToUtf8(work_ / "sonidos") + "»."},
        {"destination named after a device",
         {"--out", pathToUtf8(work_ / "aux"), "--count", "dos", "--entry", image("sol"),
          sound("sol"), "SOL", "--entry", image("luna"), sound("luna"), "LUNA"},
         "La carpeta de destino no puede llamarse «aux»: Windows reserva ese nombre para un "
         "dispositivo."},
        // Windows makes "\\.\CON" of it when it makes the path absolute.
        {"destination a bare device name",
         {"--out", "CON", "--count", "dos", "--entry", image("sol"), sound("sol"), "SOL", "--entry",
          image("luna"), sound("luna"), "LUNA"},
         "La carpeta de destino no puede llamarse «CON»: Windows reserva ese nombre para un "
         "dispositivo."},
        {"reserved package name",
         {"--out", out, "--count", "dos", "--package", "CON", "--entry", image("sol"), sound("sol"),
          "SOL", "--entry", image("luna"), sound("luna"), "LUNA"},
         "El nombre del paquete («CON») está reservado por Windows y no sirve como nombre de "
         "archivo."},
    };
    for (const bool folderExists : {false, true}) {
        if (folderExists)
            fs::create_directory(destination_);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            const auto before = snapshot(work_);
            const Result result = Run(c.options);
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, c.message + "\n");
            EXPECT_EQ(snapshot(work_), before);
        }
    }
}

TEST_F(BuildCommandTest, ADestinationThatIsAFileIsRefused)
{
    writeBytes(destination_, "un archivo");
    const auto before = snapshot(work_);
    const Result result = Run(twoNames("dos"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "El destino no es una carpeta: " + pathToUtf8(destination_) + "\n");
    EXPECT_EQ(snapshot(work_), before);
}

TEST_F(BuildCommandTest, WrongUsageExitsWithTwoAndShowsTheUsage)
{
    struct Case
    {
        const char *what;
        std::vector<std::string> options;
        std::string message;
    };
    const std::string out = pathToUtf8(destination_);
    const std::vector<std::string> entry = {"--entry", image("sol"), sound("sol"), "SOL"};
    const auto with = [&entry](std::vector<std::string> options) {
        options.insert(options.end(), entry.begin(), entry.end());
        return options;
    };
    const Case cases[] = {
        {"nothing", {}, "Falta la opción --out."},
        {"no count", with({"--out", out}), "Falta la opción --count."},
        {"no entry", {"--out", out, "--count", "dos"}, "Falta al menos una opción --entry."},
        {"unknown word", with({"--out", out, "--count", "siete"}),
         "«siete» no es un número de nombres válido: ha de ser dos, tres, cuatro, seis, ocho, "
         "nueve, diez o doce (o 2, 3, 4, 6, 8, 9, 10 o 12)."},
        {"unknown number", with({"--out", out, "--count", "5"}),
         "«5» no es un número de nombres válido: ha de ser dos, tres, cuatro, seis, ocho, "
         "nueve, diez o doce (o 2, 3, 4, 6, 8, 9, 10 o 12)."},
        {"number with trailing text", with({"--out", out, "--count", "2x"}),
         "«2x» no es un número de nombres válido: ha de ser dos, tres, cuatro, seis, ocho, "
         "nueve, diez o doce (o 2, 3, 4, 6, 8, 9, 10 o 12)."},
        {"entry cut short",
         {"--out", out, "--count", "dos", "--entry", image("sol"), sound("sol")},
         "La opción --entry necesita tres valores: IMAGEN SONIDO NOMBRE."},
        {"entry swallowing the next option",
         {"--entry", image("sol"), sound("sol"), "--out", out, "--count", "dos"},
         "La opción --entry necesita tres valores: IMAGEN SONIDO NOMBRE."},
        {"value missing at the end",
         {"--count", "dos", "--entry", image("sol"), sound("sol"), "SOL", "--out"},
         "La opción --out necesita un valor."},
        {"value missing before an option", with({"--out", "--count", "dos"}),
         "La opción --out necesita un valor."},
        {"out twice", with({"--out", out, "--out", out, "--count", "dos"}),
         "La opción --out se ha dado más de una vez."},
        {"unknown option", with({"--out", out, "--count", "dos", "--carpeta", "x"}),
         "No se reconoce «--carpeta»."},
        {"stray word", with({"--out", out, "--count", "dos", "sobra"}), "No se reconoce «sobra»."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = snapshot(work_);
        const Result result = Run(c.options);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with(c.message + "\n\n" + Usage)) << result.err;
        EXPECT_NE(result.err.find("Más información: tornavela-build --help"), std::string::npos);
        EXPECT_EQ(snapshot(work_), before);
    }
}

TEST_F(BuildCommandTest, HelpIsInSpanish)
{
    const Result result = Run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    for (const char *text : {"Uso: tornavela-build --out CARPETA --count CANTIDAD",
                             "Opciones:", "--entry IMAGEN SONIDO NOMBRE", "-h,--help",
                             "Muestra esta ayuda", "ocho, nueve, diez o doce", "Códigos de salida"})
        EXPECT_NE(result.out.find(text), std::string::npos) << text;
    for (const char *english : {"Usage", "Options:", "Print this help", "TEXT", "REQUIRED"})
        EXPECT_EQ(result.out.find(english), std::string::npos) << english;
}

} // namespace
} // namespace tornavela::cli
