#include "package_test_support.h"
#include "tornavela/file_writer.h"

#include <chrono>
#include <gtest/gtest.h>

namespace tornavela {
namespace {

using test::readBytes;
using test::snapshot;
using test::writeBytes;
namespace fs = std::filesystem;

class FileWriterTest : public ::testing::Test
{
protected:
    test::TempFolder temp_;
    fs::path path(const char *name) const { return temp_.path() / name; }

    std::string messageOf(auto &&action)
    {
        try {
            action();
        } catch (const BuildError &error) {
            return error.what();
        }
        ADD_FAILURE() << "no BuildError";
        return {};
    }
};

TEST_F(FileWriterTest, WriteReplacesTheTargetAndLeavesNothingElse)
{
    writeBytes(path("Acti1.ass"), "contenido anterior, más largo que el nuevo\r\n");
    writeFileAtomically(path("Acti1.ass"), "nuevo\r\n");
    EXPECT_EQ(snapshot(temp_.path()),
              (std::map<std::string, std::string>{{"Acti1.ass", "nuevo\r\n"}}));
}

TEST_F(FileWriterTest, WriteOntoAFolderFailsNamingTheFileAndLeavesTheFolderAlone)
{
    fs::create_directory(path("Acti3.ass"));
    writeBytes(path("Acti3.ass") / "dentro.txt", "dentro");
    const auto before = snapshot(temp_.path());

    const std::string message =
        messageOf([&] { writeFileAtomically(path("Acti3.ass"), "texto\r\n"); });
    EXPECT_EQ(message, "No se ha podido escribir el archivo «" + pathToUtf8(path("Acti3.ass")) +
                           "»: en su lugar hay una carpeta.");
    EXPECT_EQ(snapshot(temp_.path()), before);
}

TEST_F(FileWriterTest, WriteIntoAMissingFolderFailsNamingTheFile)
{
    const fs::path target = temp_.path() / "borrada" / "Fin.ass";
    EXPECT_EQ(messageOf([&] { writeFileAtomically(target, "x\r\n"); }),
              "No se ha podido escribir el archivo «" + pathToUtf8(target) +
                  "»: el archivo o la carpeta no existe.");
}

TEST_F(FileWriterTest, CopyReplacesAnExistingTarget)
{
    writeBytes(path("origen.gif"), "imagen nueva");
    writeBytes(path("sol.gif"), "imagen vieja, más larga");
    EXPECT_EQ(copyFileAtomically(path("origen.gif"), path("sol.gif")), CopyOutcome::Copied);
    EXPECT_EQ(snapshot(temp_.path()),
              (std::map<std::string, std::string>{{"origen.gif", "imagen nueva"},
                                                  {"sol.gif", "imagen nueva"}}));
}

TEST_F(FileWriterTest, CopyOfAFileOntoItselfLeavesItUntouched)
{
    writeBytes(path("sol.gif"), "imagen");
    const fs::file_time_type old = test::pastFileTime(std::chrono::hours(48));
    fs::last_write_time(path("sol.gif"), old);

    for (const fs::path &sameFile : {path("sol.gif"), temp_.path() / "." / "sol.gif"}) {
        EXPECT_EQ(copyFileAtomically(sameFile, path("sol.gif")), CopyOutcome::AlreadyInPlace);
        EXPECT_EQ(readBytes(path("sol.gif")), "imagen");
        EXPECT_EQ(fs::last_write_time(path("sol.gif")), old);
    }
    EXPECT_EQ(snapshot(temp_.path()).size(), 1u);
}

TEST_F(FileWriterTest, CopyFailuresNameBothFilesAndLeaveTheTarget)
{
    writeBytes(path("sol.gif"), "imagen vieja");
    fs::create_directory(path("carpeta"));
    const auto before = snapshot(temp_.path());
    const std::string target = "«" + pathToUtf8(path("sol.gif")) + "»";

    EXPECT_EQ(messageOf([&] { copyFileAtomically(path("falta.gif"), path("sol.gif")); }),
              "No se ha podido copiar el archivo «" + pathToUtf8(path("falta.gif")) + "» a " +
                  target + ": el archivo o la carpeta no existe.");
    EXPECT_EQ(messageOf([&] { copyFileAtomically(path("carpeta"), path("sol.gif")); }),
              "No se ha podido copiar el archivo «" + pathToUtf8(path("carpeta")) + "» a " +
                  target + ": el origen no es un archivo.");
    EXPECT_EQ(snapshot(temp_.path()), before);
}

TEST_F(FileWriterTest, KeepsLettersOfUtf8Paths)
{
    const fs::path target = temp_.path() / pathFromUtf8("Ñandú año.pac");
    writeFileAtomically(target, "x");
    EXPECT_EQ(pathToUtf8(target.filename()), "Ñandú año.pac");
    EXPECT_EQ(snapshot(temp_.path()).count("Ñandú año.pac"), 1u);
}

} // namespace
} // namespace tornavela
