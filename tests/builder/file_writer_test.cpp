#include "test_support.h"
#include "tornavela/file_writer.h"

#include <chrono>
#include <gtest/gtest.h>

namespace tornavela {
namespace {

using test::ReadBytes;
using test::Snapshot;
using test::WriteBytes;
namespace fs = std::filesystem;

class FileWriterTest : public ::testing::Test
{
protected:
    test::TempFolder temp;
    fs::path Path(const char *name) const { return temp.path() / name; }

    std::string MessageOf(auto &&action)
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
    WriteBytes(Path("Acti1.ass"), "contenido anterior, más largo que el nuevo\r\n");
    WriteFileAtomically(Path("Acti1.ass"), "nuevo\r\n");
    EXPECT_EQ(Snapshot(temp.path()),
              (std::map<std::string, std::string>{{"Acti1.ass", "nuevo\r\n"}}));
}

TEST_F(FileWriterTest, WriteOntoAFolderFailsNamingTheFileAndLeavesTheFolderAlone)
{
    fs::create_directory(Path("Acti3.ass"));
    WriteBytes(Path("Acti3.ass") / "dentro.txt", "dentro");
    const auto before = Snapshot(temp.path());

    const std::string message =
        MessageOf([&] { WriteFileAtomically(Path("Acti3.ass"), "texto\r\n"); });
    EXPECT_EQ(message, "No se ha podido escribir el archivo «" + PathToUtf8(Path("Acti3.ass")) +
                           "»: en su lugar hay una carpeta.");
    EXPECT_EQ(Snapshot(temp.path()), before);
}

TEST_F(FileWriterTest, WriteIntoAMissingFolderFailsNamingTheFile)
{
    const fs::path target = temp.path() / "borrada" / "Fin.ass";
    EXPECT_EQ(MessageOf([&] { WriteFileAtomically(target, "x\r\n"); }),
              "No se ha podido escribir el archivo «" + PathToUtf8(target) +
                  "»: el archivo o la carpeta no existe.");
}

TEST_F(FileWriterTest, CopyReplacesAnExistingTarget)
{
    WriteBytes(Path("origen.gif"), "imagen nueva");
    WriteBytes(Path("sol.gif"), "imagen vieja, más larga");
    EXPECT_EQ(CopyFileAtomically(Path("origen.gif"), Path("sol.gif")), CopyOutcome::Copied);
    EXPECT_EQ(Snapshot(temp.path()),
              (std::map<std::string, std::string>{{"origen.gif", "imagen nueva"},
                                                  {"sol.gif", "imagen nueva"}}));
}

TEST_F(FileWriterTest, CopyOfAFileOntoItselfLeavesItUntouched)
{
    WriteBytes(Path("sol.gif"), "imagen");
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(48);
    fs::last_write_time(Path("sol.gif"), old);

    for (const fs::path &sameFile : {Path("sol.gif"), temp.path() / "." / "sol.gif"}) {
        EXPECT_EQ(CopyFileAtomically(sameFile, Path("sol.gif")), CopyOutcome::AlreadyInPlace);
        EXPECT_EQ(ReadBytes(Path("sol.gif")), "imagen");
        EXPECT_EQ(fs::last_write_time(Path("sol.gif")), old);
    }
    EXPECT_EQ(Snapshot(temp.path()).size(), 1u);
}

TEST_F(FileWriterTest, CopyFailuresNameBothFilesAndLeaveTheTarget)
{
    WriteBytes(Path("sol.gif"), "imagen vieja");
    fs::create_directory(Path("carpeta"));
    const auto before = Snapshot(temp.path());
    const std::string target = "«" + PathToUtf8(Path("sol.gif")) + "»";

    EXPECT_EQ(MessageOf([&] { CopyFileAtomically(Path("falta.gif"), Path("sol.gif")); }),
              "No se ha podido copiar el archivo «" + PathToUtf8(Path("falta.gif")) + "» a " +
                  target + ": el archivo o la carpeta no existe.");
    EXPECT_EQ(MessageOf([&] { CopyFileAtomically(Path("carpeta"), Path("sol.gif")); }),
              "No se ha podido copiar el archivo «" + PathToUtf8(Path("carpeta")) + "» a " +
                  target + ": el origen no es un archivo.");
    EXPECT_EQ(Snapshot(temp.path()), before);
}

TEST_F(FileWriterTest, KeepsLettersOfUtf8Paths)
{
    const fs::path target = temp.path() / PathFromUtf8("Ñandú año.pac");
    WriteFileAtomically(target, "x");
    EXPECT_EQ(PathToUtf8(target.filename()), "Ñandú año.pac");
    EXPECT_EQ(Snapshot(temp.path()).count("Ñandú año.pac"), 1u);
}

} // namespace
} // namespace tornavela
