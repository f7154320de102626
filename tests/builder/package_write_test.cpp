// Whole or nothing: a build that fails or is killed at any step of its write, and builds that
// meet in one folder.

#include "file_ops.h"
#include "package_folder.h"
#include "package_test_support.h"
#include "tornavela/package_builder.h"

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

// Makes the chosen occurrence of a write step do something: fail, or end the process.
WriteStepHook atStep(WriteStep step, int occurrence, std::function<std::error_code()> action)
{
    auto seen = std::make_shared<int>(0);
    return [=](WriteStep reached, const std::string &) {
        if (reached == step && ++*seen == occurrence)
            return action();
        return std::error_code();
    };
}

struct StopPoint
{
    const char *what;
    WriteStep step;
    int occurrence;
    bool completed; // the journal was in place: the package is the new one
};

// The new package stages 21 files (12 activities, the index, 4 word lists, 4 stock files),
// puts them in place and removes the earlier package's index.
const StopPoint StopPoints[] = {
    {"first file staged", WriteStep::Stage, 1, false},
    {"half the files staged", WriteStep::Stage, 11, false},
    {"last file staged", WriteStep::Stage, 21, false},
    {"journal", WriteStep::Journal, 1, false},
    {"first rename", WriteStep::Rename, 1, true},
    {"half the renames", WriteStep::Rename, 11, true},
    {"last rename", WriteStep::Rename, 21, true},
    {"removing the other index", WriteStep::Remove, 1, true},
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
        setWriteStepHook(atStep(point.step, point.occurrence,
                                [] { return std::make_error_code(std::errc::io_error); }));
        std::string message;
        try {
            buildPackage(next());
        } catch (const BuildError &error) {
            message = error.what();
        }
        setWriteStepHook(nullptr);

        if (!point.completed) {
            EXPECT_TRUE(message.starts_with("No se ha podido escribir el archivo «"));
            EXPECT_TRUE(message.ends_with("»: error de lectura o escritura en el disco."));
            EXPECT_EQ(snapshot(destination_), before);
            continue;
        }
        EXPECT_TRUE(message.ends_with("El paquete se completará la próxima vez que se cree uno "
                                      "en esta carpeta."))
            << message;
        refusedNextBuild();
        EXPECT_EQ(snapshot(destination_), after);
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

const PlantedCase PlantedCases[] = {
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
