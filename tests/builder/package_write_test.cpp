// Whole or nothing: a build that fails or is killed at any step of its write, and builds that
// meet in one folder.

#include "file_ops.h"
#include "package_folder.h"
#include "package_test_support.h"
#include "tornavela/package_builder.h"
#include "tornavela/package_reader.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#ifndef _WIN32
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tornavela {
namespace {

namespace fs = std::filesystem;
using test::snapshot;
using Snapshot = std::map<std::string, std::string>;

const PackageLists EarlierLists{
    {"perro.gif", "casa.gif"}, {"perro.wav", "casa.wav"}, {"PERRO", "CASA"}};
const PackageLists NextLists{{"sol.gif", "luna.gif", "gato.gif"},
                             {"sol.wav", "luna.wav", "gato.wav"},
                             {"SOL", "LUNA", "GATO"}};

// Makes the chosen occurrence of a write step do something: fail, or end the process. The
// name of the file it stopped at goes to `reached`, when given.
WriteStepHook atStep(WriteStep step, int occurrence, std::function<std::error_code()> action,
                     std::shared_ptr<std::string> reached = nullptr)
{
    auto seen = std::make_shared<int>(0);
    return [=](WriteStep at, const std::string &name) {
        if (at == step && ++*seen == occurrence) {
            if (reached)
                *reached = name;
            return action();
        }
        return std::error_code();
    };
}

struct StopPoint
{
    const char *what;
    WriteStep step;
    int occurrence;
    bool completed; // the journal was in place: the package is the new one
    // Removing a picture or sound the new package does not name: a failure leaves that one
    // file, and the build is done.
    bool tidying = false;
};

// The new package stages 21 files (12 activities, the index, 4 word lists, 4 stock files),
// puts them in place, removes the earlier package's index and then the two pictures and two
// sounds that only the earlier package named.
const StopPoint StopPoints[] = {
    {"first file staged", WriteStep::Stage, 1, false},
    {"half the files staged", WriteStep::Stage, 11, false},
    {"last file staged", WriteStep::Stage, 21, false},
    {"journal", WriteStep::Journal, 1, false},
    {"first rename", WriteStep::Rename, 1, true},
    {"half the renames", WriteStep::Rename, 11, true},
    {"last rename", WriteStep::Rename, 21, true},
    {"removing the other index", WriteStep::Remove, 1, true},
    {"removing the first replaced picture", WriteStep::Remove, 2, true, true},
    {"removing the last replaced sound", WriteStep::Remove, 5, true, true},
};

// A folder holding an earlier package, and the copies that a new package of another name,
// replacing it, names.
class PackageWriteTest : public ::testing::Test
{
protected:
    test::TempFolder temp_;
    fs::path destination_ = temp_.path() / "paquete";
    fs::path stock_ = test::makeStockFolder(temp_.path() / "serie");

    void SetUp() override
    {
        fs::create_directory(destination_);
        test::placeCopies(destination_, EarlierLists);
        buildPackage(request(destination_, "dos", "Antes", EarlierLists));
        test::placeCopies(destination_, NextLists);
    }
    void TearDown() override { setWriteStepHook(nullptr); }

    PackageRequest request(const fs::path &folder, const char *count, const char *name,
                           const PackageLists &lists) const
    {
        return {.folder = folder,
                .count = *findNamesCount(count),
                .packageName = name,
                .lists = lists,
                .stockFolder = stock_,
                .replaceOtherPackages = true};
    }
    PackageRequest next() const { return request(destination_, "tres", "Nuevo", NextLists); }

    // The next build, refused for its name after it has put the folder right.
    void refusedNextBuild() const
    {
        PackageRequest refused = next();
        refused.lists.names[0] = "{SOL}";
        EXPECT_THROW(buildPackage(refused), BuildError);
    }

    // The folder as the new package leaves it when nothing goes wrong.
    Snapshot afterCleanBuild() const
    {
        const fs::path aside = temp_.path() / "aparte";
        fs::copy(destination_, aside);
        buildPackage(request(aside, "tres", "Nuevo", NextLists));
        return snapshot(aside);
    }
};

TEST_F(PackageWriteTest, AFailureOnTheWayIsUndoneOrCompleted)
{
    const Snapshot before = snapshot(destination_);
    const Snapshot after = afterCleanBuild();
    for (const StopPoint &point : StopPoints) {
        SCOPED_TRACE(point.what);
        const auto failedAt = std::make_shared<std::string>();
        setWriteStepHook(atStep(
            point.step, point.occurrence, [] { return std::make_error_code(std::errc::io_error); },
            failedAt));
        std::string message;
        try {
            buildPackage(next());
        } catch (const BuildError &error) {
            message = error.what();
        }
        setWriteStepHook(nullptr);

        if (point.tidying) {
            EXPECT_EQ(message, "");
            Snapshot expected = after;
            expected[*failedAt] = before.at(*failedAt);
            EXPECT_EQ(snapshot(destination_), expected);
        } else if (!point.completed) {
            EXPECT_TRUE(message.starts_with("No se ha podido escribir el archivo «"));
            EXPECT_TRUE(message.ends_with("»: error de lectura o escritura en el disco."));
            EXPECT_EQ(snapshot(destination_), before);
            continue;
        } else {
            EXPECT_TRUE(message.ends_with("El paquete se completará la próxima vez que se cree "
                                          "uno en esta carpeta."))
                << message;
            refusedNextBuild();
            EXPECT_EQ(snapshot(destination_), after);
        }
        // Back to the earlier package for the next point.
        fs::remove_all(destination_);
        fs::create_directory(destination_);
        for (const auto &[name, bytes] : before)
            test::writeBytes(destination_ / pathFromUtf8(name), bytes);
    }
}

#ifndef _WIN32
TEST_F(PackageWriteTest, ABuildKilledOnTheWayIsUndoneOrCompletedByTheNext)
{
    const Snapshot before = snapshot(destination_);
    const Snapshot after = afterCleanBuild();
    for (const StopPoint &point : StopPoints) {
        SCOPED_TRACE(point.what);
        // What a copy killed on the resources page leaves.
        test::writeBytes(destination_ / ".sol.gif.0123456789ab.tmp", "media copia");

        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            setWriteStepHook(atStep(point.step, point.occurrence, [] {
                std::raise(SIGKILL);
                return std::error_code();
            }));
            try {
                buildPackage(next());
            } catch (...) {
            }
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        refusedNextBuild();
        EXPECT_EQ(snapshot(destination_), point.completed ? after : before);
        fs::remove_all(destination_);
        fs::create_directory(destination_);
        for (const auto &[name, bytes] : before)
            test::writeBytes(destination_ / pathFromUtf8(name), bytes);
    }
}

// Two builds started together into one folder, from two processes: one waits for the other,
// and the folder holds one whole package, the one that came last.
TEST_F(PackageWriteTest, BuildsIntoOneFolderTakeTurns)
{
    const PackageLists other{{"mar.gif", "sol.gif"}, {"mar.wav", "sol.wav"}, {"MAR", "SOL"}};
    test::placeCopies(destination_, other);
    const fs::path base = temp_.path() / "base";
    fs::copy(destination_, base);
    const auto build = [&](const fs::path &folder, bool firstOne) {
        buildPackage(firstOne ? request(folder, "tres", "Nuevo", NextLists)
                              : request(folder, "dos", "Nuevo", other));
    };
    const auto inTurn = [&](bool firstOneFirst) {
        const fs::path folder = temp_.path() / (firstOneFirst ? "orden1" : "orden2");
        fs::copy(base, folder);
        build(folder, firstOneFirst);
        build(folder, !firstOneFirst);
        return snapshot(folder);
    };
    const Snapshot oneOrder = inTurn(true);
    const Snapshot otherOrder = inTurn(false);

    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(destination_);
        fs::copy(base, destination_);
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        pid_t children[2];
        for (int k = 0; k < 2; ++k) {
            children[k] = fork();
            ASSERT_NE(children[k], -1);
            if (children[k] != 0)
                continue;
            close(start[1]);
            char go;
            if (read(start[0], &go, 1) != 1)
                _exit(4);
            // Slow renames leave room for the other build to cut in, were it let in.
            setWriteStepHook([](WriteStep step, const std::string &) {
                if (step == WriteStep::Rename)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return std::error_code();
            });
            try {
                build(destination_, k == 0);
            } catch (const BuildError &) {
                _exit(1);
            }
            _exit(0);
        }
        close(start[0]);
        ASSERT_EQ(write(start[1], "gg", 2), 2);
        close(start[1]);
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        const Snapshot result = snapshot(destination_);
        EXPECT_TRUE(result == oneOrder || result == otherOrder);
    }
}
#endif

// A journal or lock found in a folder may have been planted (copied from a USB stick, written by
// hand): the build follows a journal only when it proves to be one of ours, and otherwise leaves
// every file as it was and says why, naming the file.
struct PlantedCase
{
    const char *what;
    std::function<void(const fs::path &folder, const fs::path &outside)> plant;
    std::string_view file; // the file the message names
    std::string reason;    // empty: it is no regular file
};

const std::string BuildId = "0123456789ab";
const std::string StagedActivity = "." + std::string("Acti1.ass.") + BuildId + ".tmp";
const std::string NotOurs = "no tiene la forma ni la suma de comprobación de los de este programa";

void writeJournal(const fs::path &folder, const std::string &text)
{
    test::writeBytes(folder / JournalFileName, text);
}

// A journal as a build of ours writes it, putting `content` in place as `target`.
Journal journalPutting(const std::string &target, const std::string &content)
{
    Checksum sum;
    sum.add(content);
    return {.buildId = BuildId,
            .renames = {{.temporary = temporaryName(target, BuildId),
                         .target = target,
                         .size = content.size(),
                         .checksum = sum.value()}},
            .removals = {}};
}

#ifndef _WIN32
// Opened as a file, a FIFO blocks until someone writes to it: the build would wait for ever.
std::function<void(const fs::path &, const fs::path &)> fifoNamed(std::string_view name)
{
    return [name](const fs::path &folder, const fs::path &) {
        ASSERT_EQ(mkfifo((folder / name).c_str(), 0600), 0);
    };
}
#endif

// A journal in our form whose one line removes the named file, planted beside a teacher's file.
std::function<void(const fs::path &, const fs::path &)> journalRemoving(std::string name)
{
    return [name](const fs::path &folder, const fs::path &) {
        test::writeBytes(folder / "notas.txt", "de la maestra");
        writeJournal(folder, journalText({.buildId = BuildId, .renames = {}, .removals = {name}}));
    };
}

// A journal of ours in form that puts the four word lists in place, their staged files beside
// it, and drops `name`, recorded with the content it holds.
Journal journalDropping(const fs::path &folder, const std::string &name, bool withLists = true)
{
    Journal journal{.buildId = BuildId, .renames = {}, .removals = {}};
    if (withLists) {
        for (const char *list : {"Imagtxt.txt", "Imasotxt.txt", "Sonitxt.txt", "Nombrtxt.txt"}) {
            const Journal one = journalPutting(list, "lista nueva");
            test::writeBytes(folder / one.renames[0].temporary, "lista nueva");
            journal.renames.push_back(one.renames[0]);
        }
    }
    const std::string content = test::readBytes(folder / pathFromUtf8(name));
    Checksum sum;
    sum.add(content);
    journal.drops.push_back({.name = name, .size = content.size(), .checksum = sum.value()});
    return journal;
}

// A planted journal that drops the named file of the folder.
std::function<void(const fs::path &, const fs::path &)> journalDroppingPlanted(std::string name,
                                                                               bool withLists)
{
    return [name, withLists](const fs::path &folder, const fs::path &) {
        test::writeBytes(folder / pathFromUtf8(name), "de la maestra");
        writeJournal(folder, journalText(journalDropping(folder, name, withLists)));
    };
}

const PlantedCase PlantedCases[] = {
    {"journal dropping a teacher's file that is no picture or sound",
     journalDroppingPlanted("notas.txt", true), JournalFileName, NotOurs},
    {"journal dropping a picture without writing the word lists",
     journalDroppingPlanted("foto.jpg", false), JournalFileName, NotOurs},
    {"journal dropping a stock file", journalDroppingPlanted("Bien3.wav", true), JournalFileName,
     NotOurs},
    {"journal dropping a copy it puts in place, under another letter case",
     [](const fs::path &folder, const fs::path &) {
         test::writeBytes(folder / "SOL.GIF", "foto");
         Journal journal = journalDropping(folder, "SOL.GIF");
         const Journal copy = journalPutting("sol.gif", "foto");
         test::writeBytes(folder / copy.renames[0].temporary, "foto");
         journal.renames.push_back(copy.renames[0]);
         writeJournal(folder, journalText(journal));
     },
     JournalFileName, NotOurs},
    {"journal of an earlier form removing a teacher's file",
     [](const fs::path &folder, const fs::path &) {
         test::writeBytes(folder / "notas.txt", "de la maestra");
         writeJournal(folder, "tornavela journal 1\nremove\tnotas.txt\nend\n");
     },
     JournalFileName, NotOurs},
    {"journal of an earlier form renaming a planted file over a teacher's file",
     [](const fs::path &folder, const fs::path &) {
         test::writeBytes(folder / "notas.txt", "de la maestra");
         test::writeBytes(folder / ".x.0123456789ab.tmp", "plantado");
         writeJournal(folder, "tornavela journal 1\nrename\t.x.0123456789ab.tmp\tnotas.txt\nend\n");
     },
     JournalFileName, NotOurs},
    {"journal whose own checksum does not hold",
     [](const fs::path &folder, const fs::path &) {
         test::writeBytes(folder / StagedActivity, "nuevo");
         std::string text = journalText(journalPutting("Acti1.ass", "nuevo"));
         text.replace(text.find("\t5\t"), 3, "\t6\t");
         writeJournal(folder, text);
     },
     JournalFileName, NotOurs},
    {"journal naming a temporary file of another build",
     [](const fs::path &folder, const fs::path &) {
         Journal journal = journalPutting("Acti1.ass", "nuevo");
         journal.renames[0].temporary = ".Acti1.ass.ffffffffffff.tmp";
         test::writeBytes(folder / journal.renames[0].temporary, "nuevo");
         writeJournal(folder, journalText(journal));
     },
     JournalFileName, NotOurs},
    {"journal removing a file that is no index", journalRemoving("notas.txt"), JournalFileName,
     NotOurs},
    {"journal removing an index outside the folder", journalRemoving("../Otro.pac"),
     JournalFileName, NotOurs},
    {"journal putting a file outside the folder",
     [](const fs::path &folder, const fs::path &) {
         Journal journal = journalPutting("../fuera.txt", "nuevo");
         writeJournal(folder, journalText(journal));
     },
     JournalFileName, NotOurs},
    {"journal removing an index on a drive", journalRemoving("C:Otro.pac"), JournalFileName,
     NotOurs},
    {"journal putting a file in a Windows folder",
     [](const fs::path &folder, const fs::path &) {
         writeJournal(folder, journalText(journalPutting("a\\b.ass", "nuevo")));
     },
     JournalFileName, NotOurs},
    {"journal putting a file over a device",
     [](const fs::path &folder, const fs::path &) {
         writeJournal(folder, journalText(journalPutting("CON", "nuevo")));
     },
     JournalFileName, NotOurs},
    {"temporary file whose content is not the one recorded",
     [](const fs::path &folder, const fs::path &) {
         test::writeBytes(folder / StagedActivity, "otro!");
         writeJournal(folder, journalText(journalPutting("Acti1.ass", "nuevo")));
     },
     JournalFileName,
     "el archivo temporal «" + StagedActivity + "» no tiene el tamaño ni el contenido que anota"},
    {"temporary file missing and the target not the one recorded",
     [](const fs::path &folder, const fs::path &) {
         writeJournal(folder, journalText(journalPutting("Acti1.ass", "nuevo")));
     },
     JournalFileName,
     "falta el archivo temporal «" + StagedActivity + "» y «Acti1.ass» no es el que anota"},
    {"whole journal putting a file over a teacher's file",
     [](const fs::path &folder, const fs::path &) {
         test::writeBytes(folder / "notas.txt", "de la maestra");
         const Journal journal = journalPutting("notas.txt", "plantado");
         test::writeBytes(folder / journal.renames[0].temporary, "plantado");
         writeJournal(folder, journalText(journal));
     },
     JournalFileName, "pondría otro archivo en lugar de «notas.txt», que no es de ningún paquete"},
#ifndef _WIN32
    {"journal that is a FIFO", fifoNamed(JournalFileName), JournalFileName, ""},
    {"journal that is a link to a FIFO",
     [](const fs::path &folder, const fs::path &outside) {
         ASSERT_EQ(mkfifo((outside / "tuberia").c_str(), 0600), 0);
         fs::create_symlink(outside / "tuberia", folder / JournalFileName);
     },
     JournalFileName, ""},
    {"journal that is a link to a file outside the folder",
     [](const fs::path &folder, const fs::path &outside) {
         test::writeBytes(outside / "diario", journalText(journalPutting("Acti1.ass", "x")));
         fs::create_symlink(outside / "diario", folder / JournalFileName);
     },
     JournalFileName, ""},
    {"staged file that is a link",
     [](const fs::path &folder, const fs::path &outside) {
         test::writeBytes(outside / "nuevo", "nuevo");
         fs::create_symlink(outside / "nuevo", folder / StagedActivity);
         writeJournal(folder, journalText(journalPutting("Acti1.ass", "nuevo")));
     },
     JournalFileName, "«" + StagedActivity + "» no es un archivo normal"},
    {"lock that is a FIFO", fifoNamed(LockFileName), LockFileName, ""},
    {"lock that is a link to nowhere outside the folder",
     [](const fs::path &folder, const fs::path &outside) {
         fs::create_symlink(outside / "creado", folder / LockFileName);
     },
     LockFileName, ""},
#endif
};

TEST_F(PackageWriteTest, APlantedJournalOrLockIsNeitherFollowedNorTouched)
{
    const Snapshot earlier = snapshot(destination_);
    const fs::path outside = temp_.path() / "fuera";
    for (const PlantedCase &c : PlantedCases) {
        SCOPED_TRACE(c.what);
        fs::create_directory(outside);
        c.plant(destination_, outside);
        const Snapshot before = snapshot(temp_.path());

        std::string message;
        try {
            buildPackage(next());
        } catch (const BuildError &error) {
            message = error.what();
        }
        const std::string named = "«" + pathToUtf8(destination_ / c.file) + "»";
        EXPECT_EQ(message,
                  c.reason.empty()
                      ? "El archivo " + named +
                            " no es un archivo normal, sino un enlace, una tubería o un "
                            "dispositivo: no se ha abierto ni se ha tocado nada en la carpeta. Si "
                            "no lo necesitas, bórralo y vuelve a intentarlo."
                      : "El diario de escritura " + named +
                            " no es de un paquete que este programa dejara a medio escribir en "
                            "esta carpeta: " +
                            c.reason +
                            ". No se ha seguido ni se ha tocado ningún archivo; si no lo "
                            "necesitas, bórralo y vuelve a intentarlo.");
        EXPECT_EQ(snapshot(temp_.path()), before);

        fs::remove_all(outside);
        fs::remove_all(destination_);
        fs::create_directory(destination_);
        for (const auto &[name, bytes] : earlier)
            test::writeBytes(destination_ / pathFromUtf8(name), bytes);
    }
}

// What a journal whose build was killed does with a picture it was to drop: removed when it
// still holds what the build saw, kept when it changed since.
TEST_F(PackageWriteTest, ACompletedBuildDropsAPictureOnlyAsTheBuildSawIt)
{
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed since" : "as the build saw it");
        test::writeBytes(destination_ / "IMG_4533.bmp", "foto de antes");
        writeJournal(destination_, journalText(journalDropping(destination_, "IMG_4533.bmp")));
        if (changed)
            test::writeBytes(destination_ / "IMG_4533.bmp", "foto de ahora");

        finishInterruptedBuild(destination_);
        EXPECT_FALSE(fs::exists(destination_ / JournalFileName));
        EXPECT_EQ(test::readBytes(destination_ / "Imagtxt.txt"), "lista nueva");
        EXPECT_EQ(fs::exists(destination_ / "IMG_4533.bmp"), changed);
    }
}

// A package rebuilt with other entries: of the files in its folder, only the pictures and sounds
// the earlier package named and the new one does not are gone.
struct ReplacedMediaCase
{
    const char *what;
    std::function<void(PackageRequest &request, const fs::path &folder, const fs::path &outside)>
        change;
    std::vector<std::string> removed;
};

const std::string NewPhoto = test::bmpBytes(120, 84, "otra foto de Sol");

void replaceFirstPicture(PackageRequest &request, const fs::path &, const fs::path &outside)
{
    test::writeBytes(outside / "IMG_4540.bmp", NewPhoto);
    request.incomingPictures[0] = {.source = outside / "IMG_4540.bmp"};
}

const ReplacedMediaCase ReplacedMediaCases[] = {
    {"nothing changed", [](PackageRequest &, const fs::path &, const fs::path &) {}, {}},
    {"a replaced photo", replaceFirstPicture, {"IMG_4533.bmp"}},
    {"an entry left out by a smaller count",
     [](PackageRequest &request, const fs::path &, const fs::path &) {
         request.count = *findNamesCount("dos");
         request.incomingPictures.pop_back();
         request.incomingSounds.pop_back();
         request.lists.names.pop_back();
     },
     {"gato.gif", "gato.wav"}},
    {"a replaced sound, its picture kept",
     [](PackageRequest &request, const fs::path &, const fs::path &outside) {
         test::writeBytes(outside / "maullido.wav", test::waveBytes(1, 1, 16, "miau"));
         request.incomingSounds[2] = {.source = outside / "maullido.wav"};
     },
     {"gato.wav"}},
    {"another package replacing this one",
     [](PackageRequest &request, const fs::path &folder, const fs::path &outside) {
         replaceFirstPicture(request, folder, outside);
         request.packageName = "Animales";
         request.replaceOtherPackages = true;
     },
     {"IMG_4533.bmp"}},
    {"the earlier photo found under another letter case",
     [](PackageRequest &request, const fs::path &folder, const fs::path &outside) {
         test::renameChangingCase(folder, "IMG_4533.bmp", "img_4533.BMP");
         replaceFirstPicture(request, folder, outside);
     },
     {"img_4533.BMP"}},
    // Windows takes both names for one file, and so does the player: the earlier photo is the
    // new package's own.
    {"the new package naming the earlier photo in another letter case",
     [](PackageRequest &request, const fs::path &folder, const fs::path &) {
         test::writeBytes(folder / "img_4533.BMP", test::readBytes(folder / "IMG_4533.bmp"));
         // Where the file system folds letter case (Windows) that was the same file, which
         // keeps its first name: it takes the one the package gives it.
         if (!test::snapshot(folder).contains("img_4533.BMP"))
             test::renameChangingCase(folder, "IMG_4533.bmp", "img_4533.BMP");
         request.lists.pictureFiles = {"img_4533.BMP", "luna.gif", "gato.gif"};
         request.lists.soundFiles = {"sol.wav", "luna.wav", "gato.wav"};
         request.incomingPictures.clear();
         request.incomingSounds.clear();
     },
     {}},
    // Converted again and copied under another name: the teacher picked it, it stays.
    {"the earlier photo picked again from the folder itself",
     [](PackageRequest &request, const fs::path &folder, const fs::path &) {
         request.incomingPictures[0] = {
             .source = folder / "IMG_4533.bmp", .wantedName = "IMG_4533.bmp", .bytes = NewPhoto};
     },
     {}},
};

TEST(ReplacedMediaTest, ARebuildRemovesOnlyWhatTheEarlierPackageNamedAndTheNewOneDoesNot)
{
    test::TempFolder temp;
    const fs::path folder = temp.path() / "paquete";
    const fs::path outside = temp.path() / "fotos";
    const fs::path stock = test::makeStockFolder(temp.path() / "serie");
    const std::vector<std::string> pictures = {"IMG_4533.bmp", "luna.gif", "gato.gif"};
    const std::vector<std::string> sounds = {"sol.wav", "luna.wav", "gato.wav"};
    for (const ReplacedMediaCase &c : ReplacedMediaCases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(temp.path() / "paquete");
        fs::remove_all(outside);
        fs::create_directories(folder);
        PackageRequest request{
            .folder = folder,
            .count = *findNamesCount("tres"),
            .packageName = "Cosas",
            .lists = {.pictureFiles = {}, .soundFiles = {}, .names = {"SOL", "LUNA", "GATO"}},
            .stockFolder = stock};
        for (std::size_t k = 0; k < pictures.size(); ++k) {
            for (const std::string &name : {pictures[k], sounds[k]})
                test::writeBytes(outside / name, test::playerMediaBytes(name, "de " + name));
            request.incomingPictures.push_back({.source = outside / pictures[k]});
            request.incomingSounds.push_back({.source = outside / sounds[k]});
        }
        buildPackage(request);
        // The teacher's own files: a photo and a recording the package never named, and notes.
        test::writeBytes(folder / "IMG_4534.bmp", test::bmpBytes(120, 84, "sin usar"));
        test::writeBytes(folder / "nota de voz.m4a", "grabación");
        test::writeBytes(folder / "notas.txt", "de la maestra");

        // Rebuilt from its own copies, as the wizard and the command do.
        for (std::size_t k = 0; k < pictures.size(); ++k) {
            request.incomingPictures[k] = {.source = folder / pictures[k]};
            request.incomingSounds[k] = {.source = folder / sounds[k]};
        }
        c.change(request, folder, outside);
        const Snapshot before = snapshot(folder);
        const PackageResult result = buildPackage(request);
        const Snapshot after = snapshot(folder);

        for (const auto &[name, bytes] : before) {
            const bool package = name.ends_with(".ass") || name.ends_with(".txt") ||
                                 name.ends_with(".pac") || name.starts_with("Bien3") ||
                                 name.starts_with("Estupend") || name.ends_with("brd.gif");
            if (package && name != "notas.txt")
                continue;
            SCOPED_TRACE(name);
            const bool removed =
                std::find(c.removed.begin(), c.removed.end(), name) != c.removed.end();
            EXPECT_EQ(after.contains(name), !removed);
            if (!removed && after.contains(name)) {
                EXPECT_EQ(after.at(name), bytes);
            }
        }
        EXPECT_EQ(checkPackage(result.indexPath).problems, std::vector<std::string>{});
    }
}

TEST_F(PackageWriteTest, ABuildThatCannotWaitLongerIsRefused)
{
    const FolderLock otherBuild(destination_, std::chrono::milliseconds(0));
    const Snapshot before = snapshot(destination_);
    PackageRequest in = next();
    in.lockWait = std::chrono::milliseconds(200);
    try {
        buildPackage(in);
        FAIL() << "no BuildError";
    } catch (const BuildError &error) {
        EXPECT_EQ(std::string(error.what()), "Se está creando otro paquete en la carpeta «" +
                                                 pathToUtf8(destination_) +
                                                 "». Espera a que termine y vuelve a intentarlo.");
    }
    EXPECT_EQ(snapshot(destination_), before);
}

} // namespace
} // namespace tornavela
