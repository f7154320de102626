// Packages read back: the entries of what this program built, and the problems of a package
// that was damaged on its way from one computer to another.

#include "encoding.h"
#include "package_test_support.h"
#include "tornavela/package_reader.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace tornavela {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using test::bmpBytes;
using test::gifBytes;
using test::readBytes;
using test::waveBytes;
using test::writeBytes;

// One MIDI file's bytes, used for every `.mid` sound and cut to 14 bytes in a damage case.
const std::string Midi = test::midiBytes();

// One row of a request: a picture file, a sound file and the name they go with.
struct Entry
{
    std::string picture;
    std::string sound;
    std::string name;
};

// Pictures and sounds of every kind the player takes, and names with the letters that
// Windows-1252 writes as single bytes.
const Entry Entries[] = {
    {"sol.gif", "sol.wav", "ÑANDÚ"},     {"luna.bmp", "luna.mid", "LUNA"},
    {"gato.gif", "camión.wav", "GATO"},  {"casa.gif", "casa.wav", "CASA"},
    {"flor.gif", "flor.wav", "FLOR"},    {"árbol.gif", "árbol.wav", "ÁRBOL"},
    {"pez.gif", "pez.wav", "PEZ"},       {"mesa.gif", "mesa.wav", "MESA"},
    {"silla.gif", "silla.wav", "SILLA"}, {"coche.gif", "coche.wav", "COCHE"},
    {"perro.gif", "perro.wav", "PERRO"}, {"estrella.gif", "estrella.wav", "ESTRELLA"},
};

// Builds a package of the count's size in a folder of its own, its pictures and sounds ones the
// player takes.
class PackageReaderTest : public testing::Test
{
protected:
    // Declared before `folder_`, whose initialiser uses it.
    test::TempFolder temp_;
    // The package folder. Tests that build twice remove it, or the whole scratch folder, first.
    fs::path folder_ = temp_.path() / "paquete";

    // Fills the request from the first `row.count` entries of `Entries`, so `row.count` may be at
    // most twelve. It writes a picture and sound for each entry, then builds and returns the
    // request for comparison. The stock folder is made beside the package folder, not inside it.
    PackageRequest build(const NamesCountRow &row, const std::string &packageName = "")
    {
        fs::create_directories(folder_);
        PackageRequest request{.folder = folder_,
                               .count = row,
                               .packageName = packageName,
                               .lists = {},
                               .stockFolder = test::makeStockFolder(temp_.path() / "serie")};
        // Position `k` in the lists is name `k + 1` in messages. With the three-name table, name 2
        // is "LUNA" with `luna.bmp` and `luna.mid`.
        for (int k = 0; k < row.count; ++k) {
            const Entry &entry = Entries[k];
            request.lists.pictureFiles.push_back(entry.picture);
            request.lists.soundFiles.push_back(entry.sound);
            request.lists.names.push_back(entry.name);
            // BMPs are 120 × 84. Each GIF is `100 + k` wide, so its bytes differ; name 3 gets 102
            // × 60, inside the 148 × 84 the player shows.
            writeBytes(file(entry.picture),
                       entry.picture.ends_with(".bmp") ? bmpBytes(120, 84) : gifBytes(100 + k, 60));
            // The sample bytes are the name itself. Argument order is format, channels, bits,
            // data, as the damaged-WAV cases show: 3, 2, 32 gives "formato 3".
            writeBytes(file(entry.sound),
                       entry.sound.ends_with(".mid") ? Midi : waveBytes(1, 1, 16, entry.name));
        }
        // Must succeed: every reader test starts from a package this builder accepted.
        buildPackage(request);
        return request;
    }

    // Converts the UTF-8 name, so names such as "camión.wav" reach the right file on every
    // platform.
    fs::path file(const std::string &name) const { return folder_ / pathFromUtf8(name); }

    // The index of a package built without a package name, which is what `build` does unless given
    // one.
    fs::path index() const { return folder_ / "Nombres.pac"; }
};

// Compares field by field. Names go through `effectivePackageName`, because a package built with
// an empty name reads back under the name of its index file. The stock folder is checked by the
// caller.
void expectSameRequest(const PackageRequest &read, const PackageRequest &built)
{
    EXPECT_EQ(read.folder, built.folder);
    EXPECT_EQ(read.count.word, built.count.word);
    EXPECT_EQ(read.count.count, built.count.count);
    EXPECT_EQ(read.count.grid.first, built.count.grid.first);
    EXPECT_EQ(read.count.grid.second, built.count.grid.second);
    EXPECT_EQ(effectivePackageName(read), effectivePackageName(built));
    EXPECT_EQ(read.lists.pictureFiles, built.lists.pictureFiles);
    EXPECT_EQ(read.lists.soundFiles, built.lists.soundFiles);
    EXPECT_EQ(read.lists.names, built.lists.names);
}

// For every row, the package reads back with no problems and as the request that built it.
// Building that request again over the package changes no byte.
TEST_F(PackageReaderTest, EveryCountReadsBackAsTheRequestThatBuildsItAgainByteForByte)
{
    for (const NamesCountRow &row : NamesCountTable) {
        SCOPED_TRACE(row.word);
        // Clears the previous row's package, so each row checks only its own files.
        fs::remove_all(folder_);
        // Only count 3 gets an explicit name, "Mipaque", so both the named and the default index
        // are covered.
        const PackageRequest built = build(row, row.count == 3 ? "Mipaque" : "");
        const fs::path indexPath = folder_ / (effectivePackageName(built) + ".pac");

        const PackageReport report = checkPackage(indexPath);
        EXPECT_EQ(report.problems, Lines{});
        ASSERT_TRUE(report.request);
        expectSameRequest(*report.request, built);
        // The read request takes its stock files from the package folder itself, where the build
        // put copies, and not from the "serie" folder.
        EXPECT_EQ(report.request->stockFolder, folder_);

        // A rebuild that writes different bytes, or extra files, would change this snapshot.
        const auto before = test::snapshot(folder_);
        buildPackage(readPackage(indexPath));
        EXPECT_EQ(test::snapshot(folder_), before);
    }
}

// One damaged package. `problems` are the exact messages in order. `entriesRead` says whether the
// report still holds a request.
struct CheckCase
{
    const char *what;
    std::function<void(const fs::path &folder)> damage;
    Lines problems;
    bool entriesRead; // the report still holds the request
};

// Replaces the first occurrence only. If `from` is absent, the assertion fails the test and
// returns from this helper, and the file is left as it was.
void replaceBytes(const fs::path &file, const std::string &from, const std::string &to)
{
    std::string bytes = readBytes(file);
    const auto at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    writeBytes(file, bytes);
}

// A line of the index as built. The damage cases swap it for names outside the package folder.
const std::string IndexBuiltAsIs = "Acti2a.ass\r\n";

// Each case damages a freshly built three-name package: sol, luna (BMP and MIDI) and gato with
// `camión.wav`. Some damages change several files so that only one problem is left to report.
const CheckCase CheckCases[] = {
    {"missing activity file",
     [](const fs::path &folder) { fs::remove(folder / "Acti2b.ass"); },
     {"Falta el archivo de actividad «Acti2b.ass»."},
     true},
    {"missing picture",
     [](const fs::path &folder) { fs::remove(folder / "luna.bmp"); },
     {"Falta la imagen «luna.bmp» del nombre 2."},
     true},
    {"missing word list",
     [](const fs::path &folder) { fs::remove(folder / "Nombrtxt.txt"); },
     {"Falta la lista de palabras «Nombrtxt.txt»."},
     false},
    {"missing stock file",
     [](const fs::path &folder) { fs::remove(folder / "Bien3.wav"); },
     {"Falta el archivo de serie «Bien3.wav»."},
     true},
    {"activity file differing in letter case",
     [](const fs::path &folder) { test::renameChangingCase(folder, "Acti1.ass", "ACTI1.ASS"); },
     {"El archivo de actividad «Acti1.ass» está en la carpeta, pero se llama «ACTI1.ASS»."},
     true},
    {"picture differing in letter case",
     [](const fs::path &folder) { test::renameChangingCase(folder, "gato.gif", "GATO.GIF"); },
     {"La imagen «gato.gif» del nombre 3 está en la carpeta, pero se llama «GATO.GIF»."},
     true},
    {"sound with an accented letter differing in case",
     [](const fs::path &folder) { test::renameChangingCase(folder, "camión.wav", "CAMIÓN.WAV"); },
     {"El sonido «camión.wav» del nombre 3 está en la carpeta, pero se llama «CAMIÓN.WAV»."},
     true},
    {"word list differing in letter case",
     [](const fs::path &folder) { test::renameChangingCase(folder, "Sonitxt.txt", "sonitxt.txt"); },
     {"La lista de palabras «Sonitxt.txt» está en la carpeta, pero se llama «sonitxt.txt»."},
     true},
    {"PNG named .gif",
     [](const fs::path &folder) {
         // The explicit length of 16 keeps the zero bytes inside the PNG signature. A plain C
         // string would stop at the first `\0`.
         writeBytes(folder / "gato.gif", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
     },
     {"La imagen «gato.gif» del nombre 3 no es GIF ni BMP, las imágenes que muestra el "
      "reproductor."},
     true},
    {"oversized GIF",
     [](const fs::path &folder) { writeBytes(folder / "sol.gif", gifBytes(200, 100)); },
     {"La imagen «sol.gif» del nombre 1 mide 200 × 100 píxeles; el reproductor muestra hasta "
      "148 × 84."},
     true},
    {"GIF cut short",
     [](const fs::path &folder) {
         // Halving the file keeps a valid GIF header but loses the data after it.
         const std::string gif = readBytes(folder / "gato.gif");
         writeBytes(folder / "gato.gif", gif.substr(0, gif.size() / 2));
     },
     {"La imagen «gato.gif» del nombre 3 está dañada: el GIF se corta o le faltan bloques."},
     true},
    {"WAV header without samples",
     [](const fs::path &folder) { writeBytes(folder / "sol.wav", waveBytes(1, 1, 16)); },
     {"El sonido «sol.wav» del nombre 1 está dañado: el WAV no tiene sonido, se corta antes de "
      "terminar o sus tamaños no cuadran con el archivo."},
     true},
    {"MIDI header followed by garbage",
     [](const fs::path &folder) { writeBytes(folder / "luna.mid", Midi.substr(0, 14) + "basura"); },
     {"El sonido «luna.mid» del nombre 2 está dañado: el MIDI se corta o le faltan pistas."},
     true},
    {"stock picture of no bytes",
     [](const fs::path &folder) { writeBytes(folder / "Clipbrd.gif", ""); },
     {"El archivo de serie «Clipbrd.gif» no es GIF ni BMP, las imágenes que muestra el "
      "reproductor."},
     true},
    {"stereo float WAV",
     [](const fs::path &folder) {
         // Format 3, two channels, 32 bits, with 64 zero bytes of samples. The check must refuse
         // it by its format, not by its size.
         writeBytes(folder / "sol.wav", waveBytes(3, 2, 32, std::string(64, '\0')));
     },
     {"El sonido «sol.wav» del nombre 1 es un WAV que no es PCM (formato 3): el reproductor no "
      "lo reproduce."},
     true},
    {"24-bit PCM stock sound",
     [](const fs::path &folder) {
         // A PCM file the player cannot play because of its bit depth. The stock sound is checked
         // like the teacher's.
         writeBytes(folder / "Estupend.wav", waveBytes(1, 1, 24, "xyz"));
     },
     {"El archivo de serie «Estupend.wav» es un WAV PCM de 24 bits y 1 canal: el reproductor "
      "solo reproduce 8 o 16 bits, mono o estéreo."},
     true},
    {"word list one line short",
     [](const fs::path &folder) {
         // The list is stored in Windows-1252, so the UTF-8 literal is converted before searching.
         // Removing the camión line leaves two lines.
         replaceBytes(folder / "Sonitxt.txt", toWindows1252("{camión.wav}\r\n"), "");
     },
     {"La lista de palabras «Sonitxt.txt» tiene 2 líneas, pero el paquete es de tres nombres."},
     false},
    {"UTF-8 text in a list",
     [](const fs::path &folder) {
         replaceBytes(folder / "Nombrtxt.txt", toWindows1252("ÑANDÚ"), "ÑANDÚ");
     },
     {"La lista de palabras «Nombrtxt.txt» no es texto de Windows-1252: la línea 1 está escrita "
      "en UTF-8 («ÑANDÚ»)."},
     false},
    {"byte Windows-1252 leaves undefined",
     [](const fs::path &folder) { replaceBytes(folder / "Nombrtxt.txt", "LUNA", "LU\x81NA"); },
     {"La lista de palabras «Nombrtxt.txt» no es texto de Windows-1252: la línea 2 tiene el "
      "byte 0x81, que esa codificación no usa."},
     false},
    {"bare line feed",
     [](const fs::path &folder) { replaceBytes(folder / "Imagtxt.txt", "}\r\n{", "}\n{"); },
     {"La línea 1 de la lista de palabras «Imagtxt.txt» no termina en CR LF."},
     true},
    {"last line without its line end",
     [](const fs::path &folder) {
         // The last two bytes of every activity file as built are its final CR LF.
         const std::string bytes = readBytes(folder / "Fin.ass");
         // Drops only that final CR LF, so the last line's text is kept.
         writeBytes(folder / "Fin.ass", bytes.substr(0, bytes.size() - 2));
     },
     {"La última línea del archivo de actividad «Fin.ass» no termina en CR LF."},
     true},
    {"index naming a parent folder",
     [](const fs::path &folder) {
         // A relative path that climbs out of the package folder.
         replaceBytes(folder / "Nombres.pac", IndexBuiltAsIs, "../x\r\n");
     },
     {"El índice «Nombres.pac» nombra «../x», que no es un archivo de la carpeta del paquete."},
     false},
    {"index naming an absolute path",
     [](const fs::path &folder) {
         replaceBytes(folder / "Nombres.pac", IndexBuiltAsIs, "/etc/passwd\r\n");
     },
     {"El índice «Nombres.pac» nombra «/etc/passwd», que no es un archivo de la carpeta del "
      "paquete."},
     false},
    {"index naming a drive and a device",
     [](const fs::path &folder) {
         // A drive-relative name and a device name. Both must be reported, in index order.
         replaceBytes(folder / "Nombres.pac", IndexBuiltAsIs, "C:Acti2a.ass\r\n");
         // A second replacement on the same file, to a line of the index as built.
         replaceBytes(folder / "Nombres.pac", "Acti5a.ass\r\n", "nul.ass\r\n");
     },
     {"El índice «Nombres.pac» nombra «C:Acti2a.ass», que no es un archivo de la carpeta del "
      "paquete.",
      "El índice «Nombres.pac» nombra «nul.ass», que no es un archivo de la carpeta del paquete."},
     false},
    {"list naming a picture outside the folder",
     [](const fs::path &folder) {
         // The file outside exists, so the refusal comes from where it is and not from its
         // absence.
         writeBytes(folder.parent_path() / "secreto.gif", "no es una imagen");
         // `sol.gif` appears in two lists, and both are changed so they still agree with each
         // other.
         replaceBytes(folder / "Imagtxt.txt", "{sol.gif}", "{../secreto.gif}");
         replaceBytes(folder / "Imasotxt.txt", "{sol.gif}", "{../secreto.gif}");
     },
     {"La línea 1 de «Imagtxt.txt» nombra «../secreto.gif», que no es un archivo de la carpeta "
      "del paquete.",
      "La línea 1 de «Imasotxt.txt» nombra «../secreto.gif», que no es un archivo de la carpeta "
      "del paquete."},
     false},
    {"list line without braces",
     [](const fs::path &folder) { replaceBytes(folder / "Imasotxt.txt", "}{luna", "luna"); },
     {"La línea 2 de «Imasotxt.txt» no es «{imagen}{sonido}»: dice «{luna.bmpluna.mid}»."},
     false},
    {"lists that disagree",
     [](const fs::path &folder) {
         // Only one list changes, which gives two problems: the line differs from what the program
         // writes, and the named picture does not exist.
         replaceBytes(folder / "Imagtxt.txt", "{sol.gif}", "{otro.gif}");
     },
     {"La lista de palabras «Imagtxt.txt» no es como la escribe este programa: la línea 1 dice "
      "«{otro.gif}» y este programa escribe «{sol.gif}».",
      "Falta la imagen «otro.gif» del nombre 1."},
     false},
    {"name changed in one activity only",
     [](const fs::path &folder) { replaceBytes(folder / "Acti5b.ass", "LUNA", "LUMA"); },
     {"El archivo de actividad «Acti5b.ass» no es como lo escribe este programa: la línea 12 "
      "dice «PULSA    LUMA» y este programa escribe «PULSA    LUNA»."},
     true},
    {"activity file cut short",
     [](const fs::path &folder) { replaceBytes(folder / "Acti1.ass", "0\r\n1\r\n2\r\n", ""); },
     {"El archivo de actividad «Acti1.ass» no es como lo escribe este programa: tiene 33 líneas "
      "y este programa escribe 36."},
     true},
    {"index header another program writes",
     [](const fs::path &folder) {
         replaceBytes(folder / "Nombres.pac", "0\r\n3\r\n", "0\r\n2\r\n");
     },
     {"El paquete «Nombres» no lo ha hecho este programa: en el índice, la línea 5 dice «2» y "
      "este programa escribe «3»."},
     true},
    {"index listing the activities in another order",
     [](const fs::path &folder) {
         // Swaps two adjacent activity lines, so the file has the same lines in another order.
         replaceBytes(folder / "Nombres.pac", "Acti3.ass\r\nActi4.ass", "Acti4.ass\r\nActi3.ass");
     },
     {"El índice «Nombres.pac» no es como lo escribe este programa: la línea 19 dice "
      "«Acti4.ass» y este programa escribe «Acti3.ass»."},
     true},
    {"index cut short",
     [](const fs::path &folder) {
         // Keeps the first three lines. Each search moves `end` past the next CR LF, so after
         // three rounds `end` is just after the third.
         const std::string bytes = readBytes(folder / "Nombres.pac");
         std::size_t end = 0;
         for (int line = 0; line < 3; ++line)
             end = bytes.find("\r\n", end) + 2;
         writeBytes(folder / "Nombres.pac", bytes.substr(0, end));
     },
     {"El índice «Nombres.pac» no es el de un paquete: tiene 3 líneas."},
     false},
    {"name the builder refuses",
     [](const fs::path &folder) {
         // The same tab goes into the name list and the activity that holds the name. The files
         // still agree, and only the name itself is refused.
         replaceBytes(folder / "Nombrtxt.txt", "GATO", "GA\tTO");
         replaceBytes(folder / "Acti5c.ass", "GATO", "GA\tTO");
     },
     {"El nombre 3 contiene un carácter de control (U+0009), que rompería las líneas del "
      "paquete."},
     true},
};

// Each case starts from a new scratch folder, stock folder included, so no damage carries over.
// `checkPackage` lists the problems. `readPackage` must throw them joined by line feeds.
TEST_F(PackageReaderTest, ReportsWhatIsWrongWithADamagedPackage)
{
    const NamesCountRow &tres = *findNamesCount("tres");
    for (const CheckCase &c : CheckCases) {
        SCOPED_TRACE(c.what);
        // Removing the whole scratch folder also restores files that `damage` wrote outside the
        // package folder.
        fs::remove_all(temp_.path());
        fs::create_directories(temp_.path());
        build(tres);
        c.damage(folder_);

        const PackageReport report = checkPackage(index());
        EXPECT_EQ(report.problems, c.problems);
        // Some damages, such as a missing word list, leave no request to read.
        EXPECT_EQ(report.request.has_value(), c.entriesRead);
        try {
            readPackage(index());
            // `readPackage` must refuse every package that `checkPackage` finds a problem in.
            ADD_FAILURE() << "readPackage took a damaged package";
        } catch (const BuildError &error) {
            // The messages joined with "\n" between them and none at the end. One problem gives
            // its own text.
            std::string joined;
            for (const std::string &problem : c.problems)
                joined += (joined.empty() ? "" : "\n") + problem;
            EXPECT_EQ(error.what(), joined);
        }
    }
}

// Index files are found by extension in any letter case. A folder ending in ".pac" and other files
// are skipped, and each index found gets its own report.
TEST_F(PackageReaderTest, ChecksEveryIndexInTheFolderWhateverTheCaseOfItsExtension)
{
    build(*findNamesCount("dos"));
    // A byte copy of the index under another name reads as a second package named after its file,
    // "OTRO".
    fs::copy_file(index(), folder_ / "OTRO.PAC");
    writeBytes(folder_ / "notas.txt", "no es un paquete");
    fs::create_directory(folder_ / "carpeta.pac");

    // The expected order puts `Nombres.pac` before `OTRO.PAC`, and the reports follow it, as
    // `reports[1]` relies on.
    EXPECT_EQ(findPackageIndexes(folder_),
              (std::vector<fs::path>{folder_ / "Nombres.pac", folder_ / "OTRO.PAC"}));
    const std::vector<PackageReport> reports = checkPackageFolder(folder_);
    ASSERT_EQ(reports.size(), 2u);
    for (const PackageReport &report : reports) {
        EXPECT_EQ(report.problems, Lines{});
        ASSERT_TRUE(report.request);
    }
    EXPECT_EQ(reports[1].request->packageName, "OTRO");
}

// The pictures and sounds the package names, and a note, not a problem, for each one in the
// folder that it does not: by extension, in any letter case, never the stock files, the
// teacher's other files, a folder or a copy half made.
TEST_F(PackageReaderTest, NamesItsPicturesAndSoundsAndNotesTheOnesItDoesNotUse)
{
    // Extra files placed below are judged by extension only, with no check of their content.
    build(*findNamesCount("tres"));
    writeBytes(file("IMG_4533.bmp"), bmpBytes(120, 84));
    writeBytes(file("nota de voz.m4a"), "grabación");
    writeBytes(file("paseo.MP4"), "vídeo");
    writeBytes(file("notas.txt"), "de la maestra");
    // A name like those of a copy still being written, which must not be noted.
    writeBytes(file(".foto.gif.0123456789ab.tmp"), "a medio copiar");
    // A folder whose name ends in `.gif`, which is not a picture.
    fs::create_directory(file("dibujos.gif"));

    PackageReport report = checkPackage(index());
    EXPECT_EQ(report.problems, Lines{});
    // The pictures in list order, then the sounds.
    EXPECT_EQ(report.mediaNames,
              (Lines{"sol.gif", "luna.bmp", "gato.gif", "sol.wav", "luna.mid", "camión.wav"}));
    // One note per unused file, in the order shown: picture, sound, video.
    EXPECT_EQ(report.notes,
              (Lines{"Nota: la imagen «IMG_4533.bmp» está en la carpeta, pero el paquete no la "
                     "usa.",
                     "Nota: el sonido «nota de voz.m4a» está en la carpeta, pero el paquete no lo "
                     "usa.",
                     "Nota: el vídeo «paseo.MP4» está en la carpeta, pero el paquete no lo usa."}));

    // A sound only an activity asks for, the package changed by hand, is named all the same.
    replaceBytes(file("Acti2a.ass"), "PULSA{sol.wav}", "PULSA{viejo.wav}");
    // The new sound exists, so the activity's changed line is reported as a difference and not as
    // a missing file.
    writeBytes(file("viejo.wav"), waveBytes(1, 1, 16, "viejo"));
    report = checkPackage(index());
    // The activity no longer matches what the program writes.
    EXPECT_FALSE(report.problems.empty());
    EXPECT_EQ(report.mediaNames, (Lines{"sol.gif", "luna.bmp", "gato.gif", "sol.wav", "luna.mid",
                                        "camión.wav", "viejo.wav"}));
    // Still three notes. `viejo.wav` is now named by an activity, so it is not noted as unused.
    EXPECT_EQ(report.notes.size(), 3u);

    // Without the lists, what the package uses is not known: nothing is said of the rest.
    fs::remove(file("Sonitxt.txt"));
    report = checkPackage(index());
    // With a list missing, no file is noted as unused.
    EXPECT_EQ(report.notes, Lines{});
    // The media still listed are the same as before.
    EXPECT_EQ(report.mediaNames, (Lines{"sol.gif", "luna.bmp", "gato.gif", "sol.wav", "luna.mid",
                                        "camión.wav", "viejo.wav"}));
}

// A folder with no package, a path that does not exist, and a plain file each give their own
// message.
TEST_F(PackageReaderTest, AFolderWithoutAPackageIsRefused)
{
    struct Case
    {
        const char *what;
        fs::path folder;
        std::string message;
    };
    // The package folder exists but holds no file at all.
    fs::create_directories(folder_);
    // A plain file, for the case of a path that is not a folder.
    writeBytes(temp_.path() / "archivo", "x");
    const Case cases[] = {
        {"empty folder", folder_,
         "La carpeta " + pathToUtf8(folder_) +
             " no tiene ningún paquete: no hay ningún archivo «.pac»."},
        {"missing folder", temp_.path() / "no-existe",
         "No existe la carpeta " + pathToUtf8(temp_.path() / "no-existe") + "."},
        {"a file", temp_.path() / "archivo",
         "No es una carpeta: " + pathToUtf8(temp_.path() / "archivo")},
    };
    // `checkPackageFolder` must throw for all three. A normal return is recorded as a failure.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            checkPackageFolder(c.folder);
            ADD_FAILURE() << "no error";
        } catch (const BuildError &error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

// Random and truncated files in place of the package's: the check reports every change to a
// text file (each of them is compared with what this program writes) and never crashes; run
// under the sanitizers, a read past a buffer fails the test.
TEST_F(PackageReaderTest, DamagedFilesAreReportedNeverACrash)
{
    build(*findNamesCount("tres"));
    // Text files of the package. The check compares each with what the program writes, so any
    // change to one must be reported.
    const std::vector<std::string> textFiles = {"Nombres.pac", "Imagtxt.txt",  "Imasotxt.txt",
                                                "Sonitxt.txt", "Nombrtxt.txt", "Acti1.ass",
                                                "Acti2a.ass",  "Acti5c.ass",   "Fin.ass"};
    // Pictures and sounds of each kind. A change to one of these need not be a problem.
    const std::vector<std::string> mediaFiles = {"sol.gif", "luna.bmp", "sol.wav", "luna.mid"};
    // The built bytes, used as the starting point of every round and to undo it.
    std::map<std::string, std::string> originals;
    for (const auto &files : {textFiles, mediaFiles})
        for (const std::string &name : files)
            originals[name] = readBytes(file(name));

    // A fixed seed, so the same rounds repeat from run to run with the same standard library.
    std::mt19937 random(14);
    // A number from 0 to `limit - 1`; for example, `below(4)` gives 0 to 3. A limit of 0 gives 0
    // instead of an empty range.
    const auto below = [&random](std::size_t limit) {
        return std::uniform_int_distribution<std::size_t>(0, limit == 0 ? 0 : limit - 1)(random);
    };
    // Bytes the files are made of, and the ones that break lines and names.
    const char bytesUsed[] = "\r\n{}/\\:.\x87\x81\xC3\xA1\x00 0123456789acinoPsx";
    // `sizeof - 1` keeps the embedded zero byte and drops only the terminator.
    const std::string interesting(bytesUsed, sizeof bytesUsed - 1);
    // Half the time a byte from the list above, otherwise any of the 256 values.
    const auto randomByte = [&] {
        return below(2) == 0 ? interesting[below(interesting.size())]
                             : static_cast<char>(below(256));
    };
    for (int round = 0; round < 600; ++round) {
        // About one round in five damages a media file.
        const bool media = below(5) == 0;
        const std::string &name =
            media ? mediaFiles[below(mediaFiles.size())] : textFiles[below(textFiles.size())];
        std::string bytes = originals[name];
        // Four kinds of damage: cut to a random length, overwrite 1 to 4 bytes, insert 1 to 8
        // copies of one byte, or replace everything with up to 2999 random bytes.
        switch (below(4)) {
        case 0:
            // The new length can equal the old one, leaving the file unchanged. The check below
            // allows for that.
            bytes.resize(below(bytes.size() + 1));
            break;
        case 1:
            for (std::size_t k = 0, n = 1 + below(4); k < n && !bytes.empty(); ++k)
                bytes[below(bytes.size())] = randomByte();
            break;
        case 2:
            // A run of one repeated byte at a random position, which may be the end.
            bytes.insert(below(bytes.size() + 1), 1 + below(8), randomByte());
            break;
        default:
            bytes.clear();
            // The new file may be empty when the count drawn is 0.
            for (std::size_t k = 0, n = below(3000); k < n; ++k)
                bytes.push_back(randomByte());
        }
        writeBytes(file(name), bytes);
        SCOPED_TRACE(name + ", round " + std::to_string(round));

        PackageReport report;
        // Any exception from the check ends the test here.
        ASSERT_NO_THROW(report = checkPackage(index()));
        // Only a text file that really changed must give a problem. A changed picture or sound may
        // still be valid.
        if (!media && bytes != originals[name]) {
            EXPECT_FALSE(report.problems.empty());
        }
        // Restores the file, so each round damages one file of an intact package.
        writeBytes(file(name), originals[name]);
    }
    // After all rounds the restored package must check clean again.
    EXPECT_EQ(checkPackage(index()).problems, Lines{});
}

} // namespace
} // namespace tornavela
