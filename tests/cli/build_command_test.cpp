#include "build_command.h"
#include "encoding.h"
#include "file_ops.h"
#include "package_test_support.h"
#include "tornavela/package_reader.h"
#include "tornavela/player_formats.h"
#include "tornavela/web_version.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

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

// A journal in the form of an earlier version, planted in a folder, and what it gets.
const std::string PlantedJournal = "tornavela journal 1\nremove\tnotas.txt\nend\n";

std::string plantedJournalMessage(const fs::path &journal)
{
    return "El diario de escritura «" + pathToUtf8(journal) +
           "» no es de un paquete que este programa dejara a medio escribir en esta carpeta: no "
           "tiene la forma ni la suma de comprobación de los de este programa. No se ha seguido "
           "ni se ha tocado ningún archivo; si no lo necesitas, bórralo y vuelve a intentarlo.";
}

#ifndef _WIN32
// Windows has no FIFOs to plant.
std::string notRegularMessage(const fs::path &file)
{
    return "El archivo «" + pathToUtf8(file) +
           "» no es un archivo normal, sino un enlace, una tubería o un dispositivo: no se ha "
           "abierto ni se ha tocado nada en la carpeta. Si no lo necesitas, bórralo y vuelve a "
           "intentarlo.";
}
#endif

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
            writeBytes(work_ / "fotos" / (std::string(name) + ".gif"), pictureBytes(name));
            writeBytes(work_ / "sonidos" / (std::string(name) + ".wav"), soundBytes(name));
        }
        test::makeStockFolder(executableFolder_);
    }

    // Pictures and sounds the player takes, each with bytes of its own. The pictures are whole
    // GIFs, since the command decodes what it is given; the name rides in a comment.
    static std::string pictureBytes(const std::string &name)
    {
        return test::gifBytes(1, 1, "GIF " + name);
    }
    static std::string soundBytes(const std::string &name)
    {
        return test::waveBytes(1, 1, 16, "WAV " + name);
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
        EXPECT_EQ(readBytes(destination_ / "sol.gif"), pictureBytes("sol"));
        EXPECT_EQ(readBytes(destination_ / "luna.wav"), soundBytes("luna"));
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

// Nothing of the teacher's is replaced by another file: a copy already in the folder stays as
// it is, and a different file of a name already taken gets a name of its own, in the lists too.
TEST_F(BuildCommandTest, CopiesNeverReplaceAnotherFile)
{
    fs::create_directory(destination_);
    writeBytes(destination_ / "sol.gif", pictureBytes("ya en la carpeta"));
    const fs::file_time_type old = test::pastFileTime(std::chrono::hours(48));
    fs::last_write_time(destination_ / "sol.gif", old);
    writeBytes(destination_ / "luna.wav", "WAV de antes");
    writeBytes(work_ / "otra" / "sol.gif", pictureBytes("otro sol"));

    const Result result = Run({"--out", pathToUtf8(destination_), "--count", "tres", "--entry",
                               pathToUtf8(destination_ / "sol.gif"), sound("sol"), "SOL", "--entry",
                               image("luna"), sound("luna"), "LUNA", "--entry",
                               pathToUtf8(work_ / "otra" / "sol.gif"), sound("gato"), "OTRO SOL"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(readBytes(destination_ / "sol.gif"), pictureBytes("ya en la carpeta"));
    EXPECT_EQ(fs::last_write_time(destination_ / "sol.gif"), old);
    EXPECT_EQ(readBytes(destination_ / "sol-2.gif"), pictureBytes("otro sol"));
    EXPECT_EQ(readBytes(destination_ / "luna.wav"), "WAV de antes");
    EXPECT_EQ(readBytes(destination_ / "luna-2.wav"), soundBytes("luna"));
    EXPECT_EQ(readLines(destination_ / "Imasotxt.txt"),
              (std::vector<std::string>{"{sol.gif}{sol.wav}", "{luna.gif}{luna-2.wav}",
                                        "{sol-2.gif}{gato.wav}"}));
    EXPECT_EQ(result.err, "El sonido «" + sound("luna") + "» se ha copiado como «luna-2.wav».\n" +
                              "La imagen «" + pathToUtf8(work_ / "otra" / "sol.gif") +
                              "» se ha copiado como «sol-2.gif».\n");
}

TEST_F(BuildCommandTest, AnotherPackageIsReplacedOnlyWhenAsked)
{
    fs::create_directory(destination_);
    writeBytes(destination_ / "Otro.pac", "otro paquete");
    const auto before = snapshot(work_);
    Result result = Run(twoNames("dos"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "La carpeta ya contiene el paquete «Otro.pac». Para reemplazarlo, usa la "
                          "opción --replace.\n");
    EXPECT_EQ(snapshot(work_), before);

    std::vector<std::string> options = twoNames("dos");
    options.push_back("--replace");
    result = Run(options);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_FALSE(fs::exists(destination_ / "Otro.pac"));
    EXPECT_EQ(readLines(destination_ / "Nombres.pac").size(), 23u);

    // The same package again needs no leave: it is replaced whole.
    result = Run(twoNames("2"));
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST_F(BuildCommandTest, FindsTheStockFilesBesideTheExecutableOrInTheDataFolder)
{
    const fs::path installed = work_ / "share" / "tornavela";
    fs::create_directories(installed.parent_path());
    fs::rename(executableFolder_, installed);
    fs::create_directory(executableFolder_);
    const std::string bien3 = test::waveBytes(1, 1, 16, "Bien3 instalado");
    writeBytes(installed / "Bien3.wav", bien3);

    Result result = Run(twoNames("dos"));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(readBytes(destination_ / "Bien3.wav"), bien3);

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
#ifndef TORNAVELA_MEDIA_FIXTURES
    writeBytes(work_ / "fotos" / "foto.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10));
    writeBytes(work_ / "fotos" / "ancha.gif", test::gifBytes(149, 84));
    writeBytes(work_ / "sonidos" / "voz.mp3", std::string("ID3\x04\0\0\0\0\0\0", 10));
    const std::string notAPlayerPicture =
        "» no es GIF ni BMP de 148 × 84 píxeles como máximo, lo único que admite el reproductor; "
        "esta versión de tornavela-build no convierte imágenes.";
#endif
    // Damaged past a good start: taken for whole, they were copied and the build succeeded.
    const std::string gif = test::gifBytes(20, 20, "cortada");
    writeBytes(work_ / "fotos" / "cortada.gif", gif.substr(0, gif.size() / 2));
    writeBytes(work_ / "sonidos" / "vacio.wav", test::waveBytes(1, 1, 16));
    writeBytes(work_ / "sonidos" / "basura.mid",
               std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14) + "basura");
#ifndef _WIN32
    // A name from a Latin-1 disk: not UTF-8, as a path here may be.
    const std::string latin1 = pathToUtf8(work_ / "fotos") + "/ni\xF1o.gif";
    writeBytes(pathFromUtf8(latin1), pictureBytes("niño"));
#endif
    const std::string out = pathToUtf8(destination_);
    const Case cases[] = {
        {"picture given with a separator at its end",
         {"--out", out, "--count", "2", "--entry", image("sol") + "/", sound("sol"), "SOL",
          "--entry", image("luna"), sound("luna"), "LUNA"},
         "El archivo de imagen 1 («" + pathToUtf8(pathFromUtf8(image("sol") + "/")) +
             "») no nombra ningún archivo: no tiene nombre tras la última barra."},
#ifndef _WIN32
        {"picture named with a byte that is not UTF-8",
         {"--out", out, "--count", "2", "--entry", image("sol"), sound("sol"), "SOL", "--entry",
          latin1, sound("luna"), "LUNA"},
         "El archivo de imagen 2 («" + pathToUtf8(work_ / "fotos") +
             "/ni\\xF1o.gif») tiene un nombre con bytes que no forman texto UTF-8 válido."},
#endif
        {"GIF cut in its frame",
         {"--out", out, "--count", "2", "--entry", image("sol"), sound("sol"), "SOL", "--entry",
          image("cortada"), sound("luna"), "LUNA"},
         "No se puede usar la imagen «" + image("cortada") +
             "»: está dañada (el GIF se corta o le faltan bloques)."},
        {"WAV header without samples",
         {"--out", out, "--count", "2", "--entry", image("sol"), sound("vacio"), "SOL", "--entry",
          image("luna"), sound("luna"), "LUNA"},
         "No se puede usar el sonido «" + sound("vacio") +
             "»: está dañado (el WAV no tiene sonido, se corta antes de terminar o sus tamaños no "
             "cuadran con el archivo)."},
        {"MIDI header followed by garbage",
         {"--out", out, "--count", "2", "--entry", image("sol"), sound("sol"), "SOL", "--entry",
          image("luna"), pathToUtf8(work_ / "sonidos" / "basura.mid"), "LUNA"},
         "No se puede usar el sonido «" + pathToUtf8(work_ / "sonidos" / "basura.mid") +
             "»: está dañado (el MIDI se corta o le faltan pistas)."},
#ifndef TORNAVELA_MEDIA_FIXTURES
        // Built without the conversions, the command takes only what the player does.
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
        {"name said by the computer's voice",
         {"--out", out, "--count", "2", "--entry", image("sol"), sound("sol"), "SOL", "--entry",
          image("luna"), "-", "LUNA"},
         "Esta versión de tornavela-build no puede decir «LUNA» con la voz del ordenador: da un "
         "sonido WAV PCM o MIDI."},
#endif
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
        {"name of blanks",
         {"--out", out, "--count", "2", "--entry", image("sol"), sound("sol"), "  ", "--entry",
          image("luna"), sound("luna"), "LUNA"},
         "El nombre 1 solo tiene espacios en blanco."},
        {"package name too long",
         {"--out", out, "--count", "dos", "--package", std::string(250, 'p'), "--entry",
          image("sol"), sound("sol"), "SOL", "--entry", image("luna"), sound("luna"), "LUNA"},
         "El nombre del paquete («" + std::string(250, 'p') +
             "») es demasiado largo para un nombre de archivo en la carpeta de destino."},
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
        {"entries without a folder", {"--entries", "lista.txt"}, "Falta la opción --out."},
        {"entries twice",
         {"--out", out, "--entries", "a.txt", "--entries", "b.txt"},
         "La opción --entries se ha dado más de una vez."},
        {"check with a build option",
         {"--check", out, "--out", out},
         "La opción --check no se combina con --out."},
        {"check with entries",
         {"--entries", "lista.txt", "--check", out},
         "La opción --check no se combina con --entries."},
        {"check without its folder", {"--check"}, "La opción --check necesita un valor."},
        {"check twice",
         {"--check", out, "--check", out},
         "La opción --check se ha dado más de una vez."},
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

TEST_F(BuildCommandTest, CheckSaysASoundPackageIsCompleteAndListsTheProblemsOfADamagedOne)
{
    ASSERT_EQ(Run(twoNames("dos")).exitCode, 0);
    Result result = Run({"--check", pathToUtf8(destination_)});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "El paquete «Nombres» está completo: dos nombres.\n");
    EXPECT_EQ(result.err, "");

    fs::remove(destination_ / "Acti2b.ass");
    test::renameChangingCase(destination_, "sol.gif", "SOL.GIF");
    const auto before = snapshot(work_);
    result = Run({"--check", pathToUtf8(destination_)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Falta el archivo de actividad «Acti2b.ass».\n"
                          "La imagen «sol.gif» del nombre 1 está en la carpeta, pero se llama "
                          "«SOL.GIF».\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(snapshot(work_), before);
}

TEST_F(BuildCommandTest, CheckTakesEachPackageOfTheFolderAndSaysWhichIndexAProblemIsIn)
{
    ASSERT_EQ(Run(twoNames("dos")).exitCode, 0);
    std::string index = readBytes(destination_ / "Nombres.pac");
    index.replace(index.find("0\r\n3\r\n"), 6, "0\r\n2\r\n");
    writeBytes(destination_ / "Animales.pac", index);

    const Result result = Run({"--check", pathToUtf8(destination_)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Animales.pac: El paquete «Animales» no lo ha hecho este programa: en el "
                          "índice, la línea 5 dice «2» y este programa escribe «3».\n"
                          "El paquete «Nombres» está completo: dos nombres.\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(BuildCommandTest, CheckOfAFolderWithoutAPackageExitsWithOne)
{
    fs::create_directory(destination_);
    const fs::path missing = work_ / "no-existe";
    const std::pair<fs::path, std::string> cases[] = {
        {destination_, "La carpeta " + pathToUtf8(destination_) +
                           " no tiene ningún paquete: no hay ningún archivo «.pac».\n"},
        {missing, "No existe la carpeta " + pathToUtf8(missing) + ".\n"},
    };
    for (const auto &[folder, message] : cases) {
        const Result result = Run({"--check", pathToUtf8(folder)});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, message);
    }
}

// A list for a script: comments, blank lines, CR LF from another editor, a byte-order mark,
// paths relative to the list's own folder and blanks kept around a name.
TEST_F(BuildCommandTest, EntriesFromAFileWithTheCountTakenFromThem)
{
    const fs::path list = work_ / "lista.txt";
    writeBytes(list, "\xEF\xBB\xBF# Animales del trimestre\r\n"
                     "fotos/sol.gif\tsonidos/sol.wav\t SOL \r\n"
                     "\r\n"
                     "  \t \n" +
                         image("luna") + "\t" + sound("luna") + "\tLUNA#1\n");
    struct Case
    {
        const char *what;
        std::vector<std::string> options;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"the lines decide the count", {}, {" SOL ", "LUNA#1"}},
        {"an --entry after them",
         {"--entry", image("gato"), sound("gato"), "GATO"},
         {" SOL ", "LUNA#1", "GATO"}},
        {"with --count", {"--count", "2"}, {" SOL ", "LUNA#1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(destination_);
        std::vector<std::string> options = {"--out", pathToUtf8(destination_), "--entries",
                                            pathToUtf8(list)};
        options.insert(options.end(), c.options.begin(), c.options.end());
        const Result result = Run(options);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(readLines(destination_ / "Nombrtxt.txt"), c.names);
        EXPECT_EQ(readLines(destination_ / "Nombres.pac").size(), 2 * c.names.size() + 19);
        EXPECT_EQ(readBytes(destination_ / "sol.wav"), soundBytes("sol"));
    }
}

TEST_F(BuildCommandTest, AnEntriesFileThatCannotMakeAPackageIsRefusedNamingTheLine)
{
    const fs::path list = work_ / "lista.txt";
    const std::string shown = "«" + pathToUtf8(list) + "»";
    const std::string line = "fotos/sol.gif\tsonidos/sol.wav\tSOL\n";
    struct Case
    {
        const char *what;
        std::string text;
        std::vector<std::string> options;
        std::string message;
    };
    const Case cases[] = {
        {"five entries without --count",
         line + line + line + line + line,
         {},
         "Se han dado 5 entradas (--entries), y sin --count han de ser 2, 3, 4, 6, 8, 9, 10 o "
         "12."},
        {"fewer than --count",
         line + line,
         {"--count", "tres"},
         "Se han dado 2 entradas (--entries), pero el paquete es de tres nombres."},
        {"fewer than --count with --entry",
         line,
         {"--count", "tres", "--entry", image("luna"), sound("luna"), "LUNA"},
         "Se han dado 2 entradas (--entries y --entry), pero el paquete es de tres nombres."},
        {"two fields",
         line + "fotos/luna.gif\tLUNA\n",
         {},
         "La línea 2 de " + shown +
             " ha de dar la imagen, el sonido y el nombre, separados por tabuladores."},
        {"blanks instead of tabs",
         "fotos/sol.gif sonidos/sol.wav SOL\n",
         {},
         "La línea 1 de " + shown +
             " ha de dar la imagen, el sonido y el nombre, separados por tabuladores."},
        {"Latin-1 text",
         "fotos/sol.gif\tsonidos/sol.wav\tNI\xD1O\n",
         {},
         "La línea 1 de " + shown + " no es texto UTF-8."},
        {"a path cut by a NUL byte",
         line + std::string("fotos/luna.gif\0.txt\tsonidos/luna.wav\tLUNA\n", 42),
         {},
         "La línea 2 de " + shown + " contiene un carácter nulo."},
        {"only comments",
         "# nada\n\n",
         {},
         "El archivo de entradas " + shown + " no da ningún nombre."},
        {"picture missing beside the list",
         line + "fotos/perro.gif\tsonidos/luna.wav\tPERRO\n",
         {},
         "No se encuentra la imagen «" + pathToUtf8(work_ / "fotos" / "perro.gif") + "»."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(list, c.text);
        std::vector<std::string> options = {"--out", pathToUtf8(destination_), "--entries",
                                            pathToUtf8(list)};
        options.insert(options.end(), c.options.begin(), c.options.end());
        const auto before = snapshot(work_);
        const Result result = Run(options);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message + "\n");
        EXPECT_EQ(snapshot(work_), before);
    }

    fs::remove(list);
    const Result result = Run({"--out", pathToUtf8(destination_), "--entries", pathToUtf8(list)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "No se encuentra el archivo de entradas " + shown + ".\n");
}

// Whatever this program builds comes back byte for byte, in place and into another folder.
TEST_F(BuildCommandTest, FromRebuildsEveryCountByteForByteInPlaceAndElsewhere)
{
    for (const NamesCountRow &row : NamesCountTable) {
        SCOPED_TRACE(row.word);
        fs::remove_all(destination_);
        const fs::path copy = work_ / "copia";
        fs::remove_all(copy);
        std::vector<std::string> options = {"--out",     pathToUtf8(destination_),
                                            "--count",   std::string(row.word),
                                            "--package", "Animales"};
        for (int k = 0; k < row.count; ++k) {
            const std::string name = "n" + std::to_string(k);
            writeBytes(work_ / "fotos" / (name + ".gif"), pictureBytes(name));
            writeBytes(work_ / "sonidos" / (name + ".wav"), soundBytes(name));
            options.insert(options.end(), {"--entry", image(name.c_str()), sound(name.c_str()),
                                           "NOMBRE Ñ " + std::to_string(k)});
        }
        ASSERT_EQ(Run(options).exitCode, 0);
        const auto built = snapshot(destination_);

        Result result = Run({"--from", pathToUtf8(destination_)});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, pathToUtf8(destination_ / "Animales.pac") + "\n");
        EXPECT_EQ(snapshot(destination_), built);

        result = Run({"--from", pathToUtf8(destination_), "--out", pathToUtf8(copy)});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, pathToUtf8(copy / "Animales.pac") + "\n");
        EXPECT_EQ(snapshot(copy), built);
        EXPECT_EQ(snapshot(destination_), built);
    }
}

// Another name replaces the package's own index; another count keeps the first entries or adds
// the new ones after them. The pictures and sounds of the entries left out go with them.
TEST_F(BuildCommandTest, FromRenamesAndResizes)
{
    struct Case
    {
        std::vector<std::string> options;
        std::string index;
        std::vector<std::string> names;
        std::vector<std::string> pairs;
        std::vector<std::string> removed = {};
    };
    const Case cases[] = {
        {.options = {"--package", "Cielo"},
         .index = "Cielo.pac",
         .names = {"SOL", "LUNA", "GATO"},
         .pairs = {"{sol.gif}{sol.wav}", "{luna.gif}{luna.wav}", "{gato.gif}{gato.wav}"}},
        {.options = {"--count", "dos"},
         .index = "Nombres.pac",
         .names = {"SOL", "LUNA"},
         .pairs = {"{sol.gif}{sol.wav}", "{luna.gif}{luna.wav}"},
         .removed = {"gato.gif", "gato.wav"}},
        {.options = {"--count", "4", "--entry", image("luna"), sound("sol"), "LUNA NUEVA"},
         .index = "Nombres.pac",
         .names = {"SOL", "LUNA", "GATO", "LUNA NUEVA"},
         .pairs = {"{sol.gif}{sol.wav}", "{luna.gif}{luna.wav}", "{gato.gif}{gato.wav}",
                   "{luna.gif}{sol.wav}"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index + " " + std::to_string(c.names.size()));
        fs::remove_all(destination_);
        ASSERT_EQ(Run({"--out", pathToUtf8(destination_), "--count", "tres", "--entry",
                       image("sol"), sound("sol"), "SOL", "--entry", image("luna"), sound("luna"),
                       "LUNA", "--entry", image("gato"), sound("gato"), "GATO"})
                      .exitCode,
                  0);
        std::vector<std::string> options = {"--from", pathToUtf8(destination_)};
        options.insert(options.end(), c.options.begin(), c.options.end());
        const Result result = Run(options);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, pathToUtf8(destination_ / c.index) + "\n");
        EXPECT_EQ(findPackageIndexes(destination_),
                  std::vector<fs::path>{destination_ / pathFromUtf8(c.index)});
        EXPECT_EQ(readLines(destination_ / "Nombrtxt.txt"), c.names);
        EXPECT_EQ(readLines(destination_ / "Imasotxt.txt"), c.pairs);
        for (const char *name :
             {"sol.gif", "sol.wav", "luna.gif", "luna.wav", "gato.gif", "gato.wav"})
            EXPECT_EQ(fs::exists(destination_ / name),
                      std::find(c.removed.begin(), c.removed.end(), name) == c.removed.end())
                << name;
        const Result check = Run({"--check", pathToUtf8(destination_)});
        EXPECT_EQ(check.exitCode, 0);
        EXPECT_EQ(check.out.find("Nota:"), std::string::npos) << check.out;
    }
}

// A build into a folder holding the package, or with --replace over another one, leaves nothing
// of what it replaced but the teacher's own files, which --check names without calling the
// package incomplete.
TEST_F(BuildCommandTest, ABuildOverAPackageLeavesNothingOfWhatItReplaced)
{
    const auto entry = [this](const char *picture, const char *soundName, const char *name) {
        return std::vector<std::string>{"--entry", image(picture), sound(soundName), name};
    };
    const auto buildWith = [&](std::vector<std::string> options,
                               const std::vector<std::vector<std::string>> &entries) {
        options.insert(options.begin(), {"--out", pathToUtf8(destination_)});
        for (const std::vector<std::string> &one : entries)
            options.insert(options.end(), one.begin(), one.end());
        return Run(options);
    };
    writeBytes(work_ / "fotos" / "IMG_4540.gif", pictureBytes("otra foto de Gato"));
    ASSERT_EQ(
        buildWith({"--count", "tres"}, {entry("sol", "sol", "SOL"), entry("luna", "luna", "LUNA"),
                                        entry("gato", "gato", "GATO")})
            .exitCode,
        0);
    writeBytes(destination_ / "IMG_4533.gif", pictureBytes("de la maestra"));
    writeBytes(destination_ / "notas.txt", "de la maestra");

    // The same package, Gato's photo replaced.
    Result result =
        buildWith({"--count", "tres"}, {entry("sol", "sol", "SOL"), entry("luna", "luna", "LUNA"),
                                        entry("IMG_4540", "gato", "GATO")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_FALSE(fs::exists(destination_ / "gato.gif"));
    EXPECT_EQ(readBytes(destination_ / "IMG_4540.gif"), pictureBytes("otra foto de Gato"));
    EXPECT_EQ(readBytes(destination_ / "gato.wav"), soundBytes("gato"));

    // Another package in its place: of the earlier one, only what the new one names is left.
    result = buildWith({"--count", "dos", "--package", "Cielo", "--replace"},
                       {entry("sol", "sol", "SOL"), entry("luna", "gato", "LUNA")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(findPackageIndexes(destination_), std::vector<fs::path>{destination_ / "Cielo.pac"});
    for (const char *name : {"sol.gif", "sol.wav", "luna.gif", "gato.wav", "IMG_4533.gif"})
        EXPECT_TRUE(fs::exists(destination_ / name)) << name;
    for (const char *name : {"luna.wav", "IMG_4540.gif"})
        EXPECT_FALSE(fs::exists(destination_ / name)) << name;
    EXPECT_EQ(readBytes(destination_ / "notas.txt"), "de la maestra");

    result = Run({"--check", pathToUtf8(destination_)});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "El paquete «Cielo» está completo: dos nombres.\n"
                          "Nota: la imagen «IMG_4533.gif» está en la carpeta, pero el paquete no "
                          "la usa.\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(BuildCommandTest, FromRefusesWhatItCannotRebuildAndWritesNothing)
{
    struct Case
    {
        const char *what;
        std::function<void(const fs::path &)> damage;
        std::vector<std::string> options;
        std::string message;
    };
    const auto none = [](const fs::path &) {
    };
    const std::string folder = pathToUtf8(destination_);
    const Case cases[] = {
        {"a missing activity",
         [](const fs::path &f) { fs::remove(f / "Acti2b.ass"); },
         {},
         "Falta el archivo de actividad «Acti2b.ass».\n"},
        {"two packages",
         [](const fs::path &f) { fs::copy_file(f / "Nombres.pac", f / "Otro.pac"); },
         {},
         "La carpeta " + folder +
             " contiene varios paquetes («Nombres.pac», «Otro.pac»); --from necesita una carpeta "
             "con uno solo.\n"},
        {"no package",
         [](const fs::path &f) { fs::remove(f / "Nombres.pac"); },
         {},
         "La carpeta " + folder + " no contiene ningún paquete (.pac).\n"},
        {"a larger count without entries",
         none,
         {"--count", "tres"},
         "El paquete es de dos nombres y el nuevo será de tres: hace falta 1 entrada nueva y se "
         "han dado 0 (--entry).\n"},
        {"a larger count short of entries",
         none,
         {"--count", "cuatro", "--entry", image("gato"), sound("gato"), "GATO"},
         "El paquete es de dos nombres y el nuevo será de cuatro: hacen falta 2 entradas nuevas "
         "y se han dado 1 (--entry).\n"},
        {"entries without a larger count",
         none,
         {"--entry", image("gato"), sound("gato"), "GATO"},
         "El paquete es de dos nombres y el nuevo será de dos: no se añaden entradas, pero se han "
         "dado 1 (--entry).\n"},
        {"a planted journal",
         [](const fs::path &f) {
             writeBytes(f / "notas.txt", "de la maestra");
             writeBytes(f / ".tornavela-journal", PlantedJournal);
         },
         {},
         plantedJournalMessage(destination_ / ".tornavela-journal") + "\n"},
#ifndef _WIN32
        {"a journal that is a FIFO",
         [](const fs::path &f) { ASSERT_EQ(mkfifo((f / ".tornavela-journal").c_str(), 0600), 0); },
         {},
         notRegularMessage(destination_ / ".tornavela-journal") + "\n"},
#endif
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(destination_);
        ASSERT_EQ(Run(twoNames("dos")).exitCode, 0);
        c.damage(destination_);
        const auto before = snapshot(work_);
        std::vector<std::string> options = {"--from", folder, "--out", pathToUtf8(work_ / "copia")};
        options.insert(options.end(), c.options.begin(), c.options.end());
        for (const bool inPlace : {false, true}) {
            if (inPlace)
                options.erase(options.begin() + 2, options.begin() + 4);
            const Result result = Run(options);
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, c.message);
            EXPECT_EQ(snapshot(work_), before);
        }
    }
}
// A build whose rename fails once its journal is in place (a file made immutable) leaves the
// package half old, half new: --check says so for every index instead of calling one complete,
// and --from finishes the journal, as the message promised, before it reads the package.
TEST_F(BuildCommandTest, AHalfWrittenPackageIsReportedByCheckAndFinishedByFrom)
{
    ASSERT_EQ(Run(twoNames("dos")).exitCode, 0);
    const std::string folder = pathToUtf8(destination_);
    // The renamed package's index is the eleventh file put in place; the twelfth fails.
    auto renames = std::make_shared<int>(0);
    setWriteStepHook([renames](WriteStep step, const std::string &) {
        return step == WriteStep::Rename && ++*renames == 12
                   ? std::make_error_code(std::errc::operation_not_permitted)
                   : std::error_code();
    });
    Result result = Run({"--from", folder, "--package", "Animales"});
    setWriteStepHook(nullptr);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.ends_with(": no hay permiso. El paquete se completará la próxima vez "
                                     "que se cree uno en esta carpeta.\n"))
        << result.err;

    const auto before = snapshot(work_);
    result = Run({"--check", folder});
    EXPECT_EQ(result.exitCode, 1);
    const std::string halfWritten =
        "El paquete está a medio escribir: una creación del paquete se interrumpió y dejó el "
        "diario de escritura «" +
        pathToUtf8(destination_ / ".tornavela-journal") +
        "». Se completará la próxima vez que se cree o se vuelva a crear un paquete en esta "
        "carpeta.\n";
    for (const char *index : {"Animales.pac: ", "Nombres.pac: "})
        EXPECT_NE(result.out.find(index + halfWritten), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("completo"), std::string::npos) << result.out;
    EXPECT_EQ(snapshot(work_), before);

    result = Run({"--from", folder});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, pathToUtf8(destination_ / "Animales.pac") + "\n");
    result = Run({"--check", folder});
    EXPECT_EQ(result.out, "El paquete «Animales» está completo: dos nombres.\n");
    EXPECT_EQ(result.exitCode, 0);
}

// --check reads what a folder holds without following it: a planted journal, or one that is a
// FIFO (which would block the reading for ever), is named, and nothing is changed.
TEST_F(BuildCommandTest, CheckNamesAJournalItWillNotFollow)
{
    ASSERT_EQ(Run(twoNames("dos")).exitCode, 0);
    const fs::path journal = destination_ / ".tornavela-journal";
    struct Case
    {
        const char *what;
        std::function<void()> plant;
        std::string problem;
    };
    const Case cases[] = {
        {"a planted journal", [&] { writeBytes(journal, PlantedJournal); },
         plantedJournalMessage(journal)},
#ifndef _WIN32
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0); },
         notRegularMessage(journal)},
#endif
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(journal);
        c.plant();
        const auto before = snapshot(work_);
        const Result result = Run({"--check", pathToUtf8(destination_)});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, c.problem + "\n");
        EXPECT_EQ(snapshot(work_), before);
    }
}

#ifdef TORNAVELA_MEDIA_FIXTURES
const fs::path MediaFixtures = TORNAVELA_MEDIA_FIXTURES;

std::string fixture(const char *name)
{
    return pathToUtf8(MediaFixtures / name);
}

// True when the command could not say a name because Windows has no Spanish voice (Wine has
// none), which it says; the rest of such a test cannot be checked there.
bool noVoiceHere([[maybe_unused]] const std::string &err)
{
#ifdef _WIN32
    return err.find("Windows no tiene ninguna voz en español") != std::string::npos;
#else
    return false;
#endif
}

// "-" as the sound of a listed entry is the computer's voice, as with --entry, not a file.
TEST_F(BuildCommandTest, AnEntriesFileGivesANameTheComputersVoiceWithADash)
{
    const fs::path list = work_ / "lista.txt";
    writeBytes(list, "fotos/sol.gif\t-\tSOL\nfotos/luna.gif\tsonidos/luna.wav\tLUNA\n");
    const Result result = Run({"--out", pathToUtf8(destination_), "--entries", pathToUtf8(list)});
    if (noVoiceHere(result.err))
        GTEST_SKIP() << "no Spanish SAPI voice here (Wine has none): " << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "El nombre «SOL» se ha escrito como «SOL.wav»: dicho con la voz del "
                          "ordenador.\n");
    EXPECT_EQ(readLines(destination_ / "Sonitxt.txt"),
              (std::vector<std::string>{"{SOL.wav}", "{luna.wav}"}));
}

#ifndef _WIN32
// The computer's voice speaks the activities' language; Galician, which eSpeak NG has no voice
// for, is said in Portuguese, and the note says so.
TEST_F(BuildCommandTest, TheComputersVoiceSpeaksTheActivitiesLanguage)
{
    test::makeStockFolderOfEveryLanguage(executableFolder_);
    const struct
    {
        const char *language;
        const char *note;
    } cases[] = {
        {"ca", "dicho con la voz del ordenador"},
        {"gl", "dicho con la voz del ordenador en portugués, a falta de una voz en gallego"},
    };
    for (const auto &[language, note] : cases) {
        SCOPED_TRACE(language);
        const fs::path list = work_ / "lista.txt";
        writeBytes(list, "fotos/sol.gif\t-\tXOÁN\nfotos/luna.gif\tsonidos/luna.wav\tLUNA\n");
        const fs::path out = work_ / language;
        const Result result =
            Run({"--out", pathToUtf8(out), "--language", language, "--entries", pathToUtf8(list)});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err,
                  "El nombre «XOÁN» se ha escrito como «XOAN.wav»: " + std::string(note) + ".\n");
        EXPECT_TRUE(playerPlays(readSoundInfo(out / "XOAN.wav")));
    }
}
#endif

// A phone photo and a voice note become what the player takes, named after the originals; a
// small GIF goes in untouched; "-" gives the name a voice.
TEST_F(BuildCommandTest, ConvertsWhatThePlayerCannotTakeAndKeepsWhatItCan)
{
    const Result result =
        Run({"--out", pathToUtf8(destination_), "--count", "2", "--entry", fixture("rotated.jpg"),
             fixture("tone.mp3"), "ÁRBOL", "--entry", fixture("small.gif"), "-", "Ñandú grande"});
    if (noVoiceHere(result.err))
        GTEST_SKIP() << "no Spanish SAPI voice here (Wine has none): " << result.err;

    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(
        readLines(destination_ / "Imasotxt.txt"),
        (std::vector<std::string>{"{rotated.bmp}{tone.wav}", "{small.gif}{Nandu_grande.wav}"}));

    const PictureInfo picture = readPictureInfo(destination_ / "rotated.bmp");
    EXPECT_EQ(picture.format, PictureFormat::Bmp);
    EXPECT_TRUE(playerShows(picture));
    EXPECT_LE(picture.width, PlayerPictureWidth);
    EXPECT_LE(picture.height, PlayerPictureHeight);
    // The fixture is taller than wide once turned by its EXIF tag.
    EXPECT_GT(picture.height, picture.width);
    EXPECT_EQ(readBytes(destination_ / "small.gif"), readBytes(MediaFixtures / "small.gif"));

    const SoundInfo sound = readSoundInfo(destination_ / "tone.wav");
    EXPECT_TRUE(playerPlays(sound));
    EXPECT_EQ(sound.formatTag, 1);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.sampleRate, 22050u);
    EXPECT_EQ(sound.bitsPerSample, 16);
    const SoundInfo spoken = readSoundInfo(destination_ / "Nandu_grande.wav");
    EXPECT_TRUE(playerPlays(spoken));
    EXPECT_GT(fs::file_size(destination_ / "Nandu_grande.wav"), 10000u);

    // One line per converted file, naming the original.
    EXPECT_NE(result.err.find("«" + fixture("rotated.jpg") + "» se ha escrito como «rotated.bmp»"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("«" + fixture("tone.mp3") + "» se ha escrito como «tone.wav»"),
              std::string::npos);
    EXPECT_NE(result.err.find("«Ñandú grande» se ha escrito como «Nandu_grande.wav»"),
              std::string::npos);
    EXPECT_EQ(result.err.find("small.gif"), std::string::npos);
}

#ifndef _WIN32
// As an iPhone and an Android phone leave them in their folders. (Windows reads neither HEIC,
// AVIF nor AMR.)
TEST_F(BuildCommandTest, TakesPhonesPhotosAndRecordingsAsTheyAre)
{
    const Result result = Run({"--out", pathToUtf8(destination_), "--count", "3", "--entry",
                               fixture("photo.heic"), fixture("voice.m4a"), "FOTO", "--entry",
                               fixture("transparent.avif"), fixture("voice.amr"), "AVIF", "--entry",
                               fixture("small.gif"), fixture("clip.mp4"), "VÍDEO"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(readLines(destination_ / "Imasotxt.txt"),
              (std::vector<std::string>{"{photo.bmp}{voice.wav}", "{transparent.bmp}{voice-2.wav}",
                                        "{small.gif}{clip.wav}"}));
    EXPECT_NE(result.err.find("sonido del vídeo MP4"), std::string::npos) << result.err;
    EXPECT_EQ(Run({"--check", pathToUtf8(destination_)}).exitCode, 0);
}
#endif

TEST_F(BuildCommandTest, AFileThatCannotBeConvertedIsRefusedByNameAndNothingIsWritten)
{
    struct Case
    {
        const char *image;
        const char *sound;
        std::string message;
    };
    const Case cases[] = {
        {"small.gif", "silent.mp4",
         "Es un vídeo sin sonido: graba el nombre o elige un vídeo en el que se oiga, en lugar "
         "de «" +
             fixture("silent.mp4") + "».\n"},
        {"document.pdf", "pcm.wav",
         "Es un documento PDF: guarda la foto como imagen y elígela en lugar de «" +
             fixture("document.pdf") + "».\n"},
        // What to do instead follows, in the words of each system's decoder.
        {"small.gif", "empty.m4a",
         "No se puede usar el sonido «" + fixture("empty.m4a") +
             "»: su formato no se conoce o está dañado"},
        {"damaged.jpg", "pcm.wav", "«" + fixture("damaged.jpg") + "»"},
        {"notapicture.gif", "pcm.wav", "«" + fixture("notapicture.gif") + "»"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.image + std::string(" ") + c.sound);
        const Result result =
            Run({"--out", pathToUtf8(destination_), "--count", "2", "--entry", fixture(c.image),
                 fixture(c.sound), "UNO", "--entry", image("sol"), sound("sol"), "SOL"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(fs::exists(destination_));
    }
}
#endif

TEST_F(BuildCommandTest, HelpIsInSpanish)
{
    const Result result = Run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    for (const char *text :
         {"Uso: tornavela-build --out CARPETA --count CANTIDAD",
          "Opciones:", "--entry IMAGEN SONIDO NOMBRE", "--entries ARCHIVO", "--check CARPETA",
          "-h,--help", "Muestra esta ayuda", "ocho, nueve, diez o doce", "Códigos de salida"})
        EXPECT_NE(result.out.find(text), std::string::npos) << text;
    for (const char *english : {"Usage", "Options:", "Print this help", "TEXT", "REQUIRED"})
        EXPECT_EQ(result.out.find(english), std::string::npos) << english;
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
    EXPECT_EQ(readBytes(destination_ / pathFromUtf8("ñandú.gif")), pictureBytes("sol"));
    EXPECT_EQ(readLines(destination_ / "Imasotxt.txt"),
              (std::vector<std::string>{"{\xF1"
                                        "and\xFA.gif}{sol.wav}",
                                        "{luna.gif}{luna.wav}"}));
}

// A stand-in for index.html, naming the page's other files on lines of their own as it does.
const std::string StandInPage =
    "<!DOCTYPE html>\n<head>\n<link rel=\"stylesheet\" href=\"tornavela.css\">\n</head>\n"
    "<script src=\"paquete.js\"></script>\n<script src=\"tornavela.js\"></script>\n";

// --web, --scorm and --web-file, with a build or from a package: the page's files beside the
// executable as the stock files are.
// --language: the package speaks it, --check names it, and --from keeps it unless told another.
TEST_F(BuildCommandTest, LanguageIsWrittenCheckedAndKeptByFrom)
{
    test::makeStockFolderOfEveryLanguage(executableFolder_);
    struct Case
    {
        const char *code;
        const char *title;    // the index's line 2
        const char *complete; // what --check says
    };
    const Case cases[] = {
        {"es", "Asociación de dos imágenes con su nombre oral y escrito",
         "El paquete «Nombres» está completo: dos nombres.\n"},
        {"ca", "Associació de dues imatges amb el seu nom oral i escrit",
         "El paquete «Nombres» está completo: dos nombres, en catalán.\n"},
        {"gl", "Asociación de dúas imaxes co seu nome oral e escrito",
         "El paquete «Nombres» está completo: dos nombres, en gallego.\n"},
        {"eu", "Lotu bi irudi beren ahozko eta idatzizko izenarekin",
         "El paquete «Nombres» está completo: dos nombres, en euskera.\n"},
        {"en", "Matching two pictures with their spoken and written names",
         "El paquete «Nombres» está completo: dos nombres, en inglés.\n"},
    };
    const fs::path copy = work_ / "copia";
    const auto title = [](const fs::path &folder) {
        return fromWindows1252(readLines(folder / "Nombres.pac").at(1));
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        fs::remove_all(destination_);
        fs::remove_all(copy);
        std::vector<std::string> options = twoNames("dos");
        options.insert(options.end(), {"--language", c.code});
        ASSERT_EQ(Run(options).exitCode, 0);
        EXPECT_EQ(title(destination_), c.title);
        const fs::path praise =
            c.code == std::string("es") ? executableFolder_ : executableFolder_ / c.code;
        EXPECT_EQ(readBytes(destination_ / "Bien3.wav"), readBytes(praise / "Bien3.wav"));
        const auto built = snapshot(destination_);

        Result result = Run({"--check", pathToUtf8(destination_)});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, c.complete);

        result = Run({"--from", pathToUtf8(destination_)});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(snapshot(destination_), built);
        result = Run({"--from", pathToUtf8(destination_), "--out", pathToUtf8(copy)});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(snapshot(copy), built);

        // Told another language, the rebuild speaks it, praise included.
        result = Run({"--from", pathToUtf8(destination_), "--language", "en"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(title(destination_), cases[4].title);
        EXPECT_EQ(readBytes(destination_ / "Estupend.wav"),
                  readBytes(executableFolder_ / "en" / "Estupend.wav"));
    }
}

TEST_F(BuildCommandTest, LanguageRefusesWhatIsNotOneOfTheFiveCodes)
{
    const std::string choices = "La opción --language ha de ser es (castellano), ca (catalán), "
                                "gl (gallego), eu (euskera) o en (inglés).";
    const struct
    {
        std::vector<std::string> more;
        std::string message;
    } cases[] = {
        {{"--language", "fr"}, choices},
        {{"--language", "ES"}, choices},
        {{"--language", "catalán"}, choices},
        {{"--language=gl", "--language", "eu"}, "La opción --language se ha dado más de una vez."},
        {{"--language"}, "La opción --language necesita un valor."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> options = twoNames("dos");
        options.insert(options.end(), c.more.begin(), c.more.end());
        const auto before = snapshot(work_);
        const Result result = Run(options);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.starts_with(c.message + "\n\n" + Usage)) << result.err;
        EXPECT_EQ(snapshot(work_), before);
    }
    const Result result = Run({"--check", pathToUtf8(destination_), "--language", "ca"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.starts_with("La opción --check no se combina con --language.\n"))
        << result.err;
}

class WebCommandTest : public BuildCommandTest
{
protected:
    fs::path web_ = work_ / "web";
    fs::path zip_ = work_ / "Nombres.zip";
    fs::path single_ = work_ / "Nombres.html";

    void SetUp() override
    {
        BuildCommandTest::SetUp();
        fs::create_directories(executableFolder_ / "web" / ScormSchemaFolder);
        for (const char *name : WebPageFiles)
            writeBytes(executableFolder_ / "web" / name, name == std::string("index.html")
                                                             ? StandInPage
                                                             : std::string("// página ") + name);
        for (const char *name : ScormSchemaFiles)
            writeBytes(executableFolder_ / "web" / ScormSchemaFolder / name,
                       std::string("esquema ") + name);
    }

    std::vector<std::string> with(std::vector<std::string> options,
                                  const std::vector<std::string> &more) const
    {
        options.insert(options.end(), more.begin(), more.end());
        return options;
    }
};

TEST_F(WebCommandTest, BuildWritesThePackageItsWebVersionAndItsScormZip)
{
    const Result result =
        Run(with(twoNames("dos"), {"--web", pathToUtf8(web_), "--web-file", pathToUtf8(single_),
                                   "--scorm", pathToUtf8(zip_)}));
    ASSERT_EQ(result.exitCode, ExitSuccess) << result.err;
    EXPECT_EQ(result.out, pathToUtf8(destination_ / "Nombres.pac") + "\n" +
                              pathToUtf8(web_ / "index.html") + "\n" + pathToUtf8(zip_) + "\n" +
                              pathToUtf8(single_) + "\n");
    EXPECT_EQ(readBytes(web_ / "sol.gif"), pictureBytes("sol"));
    EXPECT_EQ(readBytes(web_ / "index.html"), StandInPage);
    EXPECT_TRUE(fs::is_regular_file(web_ / WebDataFile));
    EXPECT_EQ(existingScormFile(zip_), ExistingFile::Ours);
    EXPECT_EQ(existingWebFile(single_), ExistingFile::Ours);
    EXPECT_NE(readBytes(single_).find("\"sol.gif\": \"data:image/gif;base64,"), std::string::npos);
}

TEST_F(WebCommandTest, FromAPackageWritesTheWebVersionAndLeavesThePackageAlone)
{
    ASSERT_EQ(Run(twoNames("dos")).exitCode, ExitSuccess);
    const auto before = snapshot(destination_);
    const Result result = Run({"--from", pathToUtf8(destination_), "--web", pathToUtf8(web_)});
    ASSERT_EQ(result.exitCode, ExitSuccess) << result.err;
    EXPECT_EQ(result.out, pathToUtf8(web_ / "index.html") + "\n");
    EXPECT_EQ(snapshot(destination_), before);
    EXPECT_EQ(readBytes(web_ / "luna.wav"), soundBytes("luna"));

    const Result single =
        Run({"--from", pathToUtf8(destination_), "--web-file", pathToUtf8(single_)});
    ASSERT_EQ(single.exitCode, ExitSuccess) << single.err;
    EXPECT_EQ(single.out, pathToUtf8(single_) + "\n");
    EXPECT_EQ(snapshot(destination_), before);
    EXPECT_EQ(existingWebFile(single_), ExistingFile::Ours);
}

TEST_F(WebCommandTest, RefusalsWriteNothing)
{
    struct Case
    {
        const char *what;
        std::function<std::vector<std::string>()> options;
        int exitCode;
        std::string err; // its start
    };
    const Case cases[] = {
        {"damaged package",
         [this] {
             Run(twoNames("dos"));
             fs::remove(destination_ / "Acti2b.ass");
             return std::vector<std::string>{"--from",  pathToUtf8(destination_),
                                             "--web",   pathToUtf8(web_),
                                             "--scorm", pathToUtf8(zip_)};
         },
         ExitRefused, "Falta el archivo de actividad «Acti2b.ass»."},
        {"folder holding other files",
         [this] {
             fs::create_directories(web_);
             writeBytes(web_ / "deberes.txt", "de la maestra");
             return with(twoNames("dos"), {"--web", pathToUtf8(web_)});
         },
         ExitRefused, "La carpeta «"},
        {"--web twice",
         [this] {
             return with(twoNames("dos"), {"--web", pathToUtf8(web_), "--web", pathToUtf8(web_)});
         },
         ExitUsage, "La opción --web se ha dado más de una vez."},
        {"--web without its folder", [this] { return with(twoNames("dos"), {"--web"}); }, ExitUsage,
         "La opción --web necesita un valor."},
        {"--check with --scorm",
         [this] {
             return std::vector<std::string>{"--check", pathToUtf8(destination_), "--scorm",
                                             pathToUtf8(zip_)};
         },
         ExitUsage, "La opción --check no se combina con --scorm."},
        {"--web-file twice",
         [this] {
             return with(twoNames("dos"),
                         {"--web-file", pathToUtf8(single_), "--web-file", pathToUtf8(single_)});
         },
         ExitUsage, "La opción --web-file se ha dado más de una vez."},
        {"--web-file without its file",
         [this] {
             return with(twoNames("dos"), {"--web-file", "--web", pathToUtf8(web_)});
         },
         ExitUsage, "La opción --web-file necesita un valor."},
        {"--check with --web-file",
         [this] {
             return std::vector<std::string>{"--check", pathToUtf8(destination_), "--web-file",
                                             pathToUtf8(single_)};
         },
         ExitUsage, "La opción --check no se combina con --web-file."},
        {"her page at --web-file's place",
         [this] {
             writeBytes(single_, "<!DOCTYPE html>\n<p>Mi clase</p>\n");
             return with(twoNames("dos"), {"--web-file", pathToUtf8(single_)});
         },
         ExitRefused,
         "Ya hay un archivo «" + pathToUtf8(single_) +
             "» que no ha hecho Tornavela. Para reemplazarlo, usa la opción --replace.\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(destination_);
        fs::remove_all(web_);
        fs::remove_all(single_);
        const std::vector<std::string> options = c.options();
        const bool hadWeb = fs::exists(web_ / "deberes.txt");
        const auto prepared = snapshot(work_);
        const Result result = Run(options);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.starts_with(c.err)) << result.err;
        EXPECT_EQ(snapshot(work_), prepared) << "something was written";
        EXPECT_EQ(hadWeb, fs::exists(web_));
        EXPECT_FALSE(fs::exists(zip_));
    }
}

// A zip at --scorm's place that this program did not write (a teacher's own "Nombres.zip") is
// replaced only with --replace, which then changes nothing else: the package from --from stays
// as it is. An earlier package of ours is replaced without it.
TEST_F(WebCommandTest, ZipNotMadeByTornavelaIsReplacedOnlyWithReplace)
{
    struct Case
    {
        const char *what;
        bool fromPackage; // --from the package built before, or a build
        std::string existing;
        bool replace;
        bool refused;
    };
    const Case cases[] = {
        {"a build over her zip", false, "PK\x03\x04 suyo", false, true},
        {"a build over her zip with --replace", false, "PK\x03\x04 suyo", true, false},
        {"a web version from a package over her zip", true, "fotos de la excursión", false, true},
        {"with --replace", true, "fotos de la excursión", true, false},
        {"a web version over one of ours", true, "", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(destination_);
        fs::remove_all(zip_);
        if (c.fromPackage) {
            ASSERT_EQ(Run(twoNames("dos")).exitCode, ExitSuccess);
        }
        if (c.existing.empty())
            ASSERT_EQ(
                Run({"--from", pathToUtf8(destination_), "--scorm", pathToUtf8(zip_)}).exitCode,
                ExitSuccess);
        else
            writeBytes(zip_, c.existing);
        const auto before = snapshot(work_);
        std::vector<std::string> options =
            c.fromPackage ? std::vector<std::string>{"--from", pathToUtf8(destination_)}
                          : twoNames("dos");
        options.insert(options.end(), {"--scorm", pathToUtf8(zip_)});
        if (c.replace)
            options.push_back("--replace");
        const Result result = Run(options);
        if (c.refused) {
            EXPECT_EQ(result.exitCode, ExitRefused);
            EXPECT_EQ(result.err, "Ya hay un archivo «" + pathToUtf8(zip_) +
                                      "» que no ha hecho Tornavela. Para reemplazarlo, usa la "
                                      "opción --replace.\n");
            EXPECT_EQ(snapshot(work_), before) << "something was written";
            continue;
        }
        EXPECT_EQ(result.exitCode, ExitSuccess) << result.err;
        EXPECT_EQ(existingScormFile(zip_), ExistingFile::Ours);
        if (c.fromPackage) {
            const auto after = snapshot(work_);
            for (const auto &[name, bytes] : before) {
                if (name != pathToUtf8(zip_.filename())) {
                    EXPECT_EQ(after.at(name), bytes) << name;
                }
            }
        }
    }
}

// The teacher's note beside a web version stays when the command writes the version again.
TEST_F(WebCommandTest, WebVersionWrittenAgainKeepsHerNote)
{
    ASSERT_EQ(Run(with(twoNames("dos"), {"--web", pathToUtf8(web_)})).exitCode, ExitSuccess);
    writeBytes(web_ / "notas.txt", "de la maestra");
    const Result result = Run({"--from", pathToUtf8(destination_), "--web", pathToUtf8(web_)});
    EXPECT_EQ(result.exitCode, ExitSuccess) << result.err;
    EXPECT_EQ(readBytes(web_ / "notas.txt"), "de la maestra");
    EXPECT_EQ(readBytes(web_ / "index.html"), StandInPage);
}

// Her own page at --web-file's place is replaced with --replace, which then changes nothing
// else; one of ours is replaced without it.
TEST_F(WebCommandTest, PageNotMadeByTornavelaIsReplacedOnlyWithReplace)
{
    ASSERT_EQ(Run(twoNames("dos")).exitCode, ExitSuccess);
    const std::vector<std::string> fromPackage{"--from", pathToUtf8(destination_), "--web-file",
                                               pathToUtf8(single_)};
    writeBytes(single_, "<!DOCTYPE html>\n<p>Mi clase</p>\n");
    ASSERT_EQ(Run(fromPackage).exitCode, ExitRefused);
    EXPECT_EQ(existingWebFile(single_), ExistingFile::Other);

    const auto before = snapshot(destination_);
    const Result replaced = Run(with(fromPackage, {"--replace"}));
    EXPECT_EQ(replaced.exitCode, ExitSuccess) << replaced.err;
    EXPECT_EQ(existingWebFile(single_), ExistingFile::Ours);
    EXPECT_EQ(snapshot(destination_), before);
    EXPECT_EQ(Run(fromPackage).exitCode, ExitSuccess);
}

#ifdef TORNAVELA_MEDIA_FIXTURES
// The width and height a JPEG's frame header gives; nothing for what is not a JPEG.
std::optional<std::pair<int, int>> jpegSize(const std::string &bytes)
{
    const auto byte = [&bytes](std::size_t at) {
        return static_cast<unsigned char>(bytes[at]);
    };
    const auto twoBytes = [&byte](std::size_t at) {
        return byte(at) << 8 | byte(at + 1);
    };
    if (!bytes.starts_with("\xFF\xD8"))
        return std::nullopt;
    for (std::size_t at = 2; at + 9 <= bytes.size() && byte(at) == 0xFF;
         at += 2 + static_cast<std::size_t>(twoBytes(at + 2))) {
        const int marker = byte(at + 1);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return std::pair(twoBytes(at + 7), twoBytes(at + 5));
    }
    return std::nullopt;
}

// A photo given with --entries goes into the web version as a JPEG within 1024 pixels, turned as
// the player's copy is; a GIF the player takes goes as it is. From the package alone, the web
// version has only the player's copies to show.
TEST_F(WebCommandTest, ConvertedPicturesGoIntoTheWebVersionSharp)
{
    writeBytes(work_ / "fotos" / "grande.bmp",
               test::bmpBytes(1500, 600, std::string(1500 * 3 * 600, '\x80')));
    const fs::path list = work_ / "lista.txt";
    writeBytes(list, fixture("rotated.jpg") + "\tsonidos/sol.wav\tSOL\n"
                                              "fotos/grande.bmp\tsonidos/luna.wav\tLUNA\n"
                                              "fotos/gato.gif\tsonidos/gato.wav\tGATO\n");
    const Result result = Run({"--out", pathToUtf8(destination_), "--entries", pathToUtf8(list),
                               "--web", pathToUtf8(web_)});
    ASSERT_EQ(result.exitCode, ExitSuccess) << result.err;
    EXPECT_EQ(jpegSize(readBytes(web_ / "rotated.jpg")), std::pair(100, 200));
    EXPECT_EQ(jpegSize(readBytes(web_ / "grande.jpg")), std::pair(1024, 410));
    for (const char *small : {"rotated.bmp", "grande.bmp"}) {
        EXPECT_TRUE(fs::exists(destination_ / small)) << "the package keeps the player's copy";
        EXPECT_FALSE(fs::exists(web_ / small)) << small;
    }
    EXPECT_EQ(readBytes(web_ / "gato.gif"), pictureBytes("gato"));
    const std::string data = readBytes(web_ / WebDataFile);
    EXPECT_NE(data.find(R"("rotated.bmp": "rotated.jpg")"), std::string::npos) << data;
    EXPECT_NE(data.find(R"("grande.bmp": "grande.jpg")"), std::string::npos) << data;

    const fs::path fromPackage = work_ / "web2";
    ASSERT_EQ(Run({"--from", pathToUtf8(destination_), "--web", pathToUtf8(fromPackage)}).exitCode,
              ExitSuccess);
    EXPECT_EQ(readBytes(fromPackage / "rotated.bmp"), readBytes(destination_ / "rotated.bmp"));
    EXPECT_FALSE(fs::exists(fromPackage / "rotated.jpg"));
}
#endif

} // namespace
} // namespace tornavela::cli
