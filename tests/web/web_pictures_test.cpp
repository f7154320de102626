// The web version's sharp pictures: a JPEG made from the teacher's file stands in for the
// player's small copy, and anything amiss with it gives the player's copy back.

#include "package_test_support.h"
#include "tornavela/media_intake.h"
#include "tornavela/web_version.h"
#include "web_writing.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <QBuffer>
#include <QImage>

namespace tornavela {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

const fs::path Fixtures = TORNAVELA_MEDIA_FIXTURES;

std::string jpegOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes.toStdString();
}

// A package of two names whose first picture the teacher gave as a photo: the package holds
// the player's BMP, the web picture lies in a folder of its own as the wizard keeps it.
class WebPicturesTest : public testing::Test
{
protected:
    test::TempFolder temp_;
    fs::path package_ = temp_.path() / "paquete";
    fs::path page_ = temp_.path() / "pagina";
    fs::path kept_ = temp_.path() / "guardadas";
    fs::path out_ = temp_.path() / "web";
    const std::string sharp_ = *prepareWebPicture(Fixtures / "rotated.jpg");

    void SetUp() override
    {
        fs::create_directories(page_);
        for (const char *name : WebPageFiles)
            writeBytes(page_ / name, std::string("página ") + name);
        fs::create_directories(kept_);
        writeBytes(kept_ / "perro.jpg", sharp_);
        makePackage({"perro.bmp", "gato.gif"});
    }

    void makePackage(const std::vector<std::string> &pictures)
    {
        fs::create_directories(package_);
        writeBytes(package_ / pictures[0], test::bmpBytes(42, 84));
        writeBytes(package_ / pictures[1], test::gifBytes(100, 60, "gato"));
        writeBytes(package_ / "uno.wav", test::waveBytes(1, 1, 16, "uno"));
        writeBytes(package_ / "dos.wav", test::waveBytes(1, 1, 16, "dos"));
        buildPackage({.folder = package_,
                      .count = *findNamesCount("dos"),
                      .packageName = "Mascotas",
                      .lists = {.pictureFiles = pictures,
                                .soundFiles = {"uno.wav", "dos.wav"},
                                .names = {"PERRO", "GATO"}},
                      .stockFolder = test::makeStockFolder(temp_.path() / "serie")});
    }

    fs::path index() const { return package_ / "Mascotas.pac"; }

    // As the wizard gives them: by the names the package's list gives its pictures, each file
    // read and checked as it is taken.
    WebVersionOptions options(const std::map<std::string, fs::path> &files) const
    {
        return {.pageFolder = page_,
                .webPicture = [files](const std::string &picture) -> std::optional<std::string> {
                    const auto found = files.find(picture);
                    if (found == files.end())
                        return std::nullopt;
                    return readWebPicture(found->second);
                }};
    }

    std::string data() const { return readBytes(out_ / WebDataFile); }
};

TEST_F(WebPicturesTest, SharpPictureTakesThePlaceOfThePlayersCopy)
{
    writeWebVersion(index(), out_, options({{"perro.bmp", kept_ / "perro.jpg"}}));
    EXPECT_EQ(readBytes(out_ / "perro.jpg"), sharp_);
    EXPECT_FALSE(fs::exists(out_ / "perro.bmp")) << "the small copy is carried no more";
    EXPECT_NE(data().find(R"("perro.bmp": "perro.jpg")"), std::string::npos) << data();
    // A picture without one goes as the package has it.
    EXPECT_EQ(readBytes(out_ / "gato.gif"), readBytes(package_ / "gato.gif"));
    EXPECT_NE(data().find(R"("gato.gif": "gato.gif")"), std::string::npos);

    const QImage shown = QImage::fromData(QByteArray::fromStdString(readBytes(out_ / "perro.jpg")));
    EXPECT_EQ(shown.size(), QSize(100, 200)) << "turned as the player's copy is";

    // The zip (and any other form) is gathered the same way.
    bool carried = false;
    for (const WebFile &file :
         collectWebFiles(index(), options({{"perro.bmp", kept_ / "perro.jpg"}})).files) {
        EXPECT_NE(file.name, "perro.bmp");
        carried = carried || (file.name == "perro.jpg" && file.bytes == sharp_);
    }
    EXPECT_TRUE(carried);
}

struct Fallback
{
    const char *what;
    std::function<void(const fs::path &web, const fs::path &kept)> plant;
};

// Whatever lies at the web picture's place that is not one of ours, the web version shows the
// player's copy, as from a package alone.
TEST_F(WebPicturesTest, AnythingButAWholeWebPictureGivesThePlayersCopy)
{
    const std::string cutShort = sharp_.substr(0, sharp_.size() / 2);
    const Fallback cases[] = {
        {"missing",
         [](const fs::path &, const fs::path &) {
         }},
        {"cut short",
         [&](const fs::path &web, const fs::path &) {
             writeBytes(web, cutShort);
         }},
        {"a BMP named .jpg",
         [](const fs::path &web, const fs::path &) {
             writeBytes(web, test::bmpBytes(42, 84));
         }},
        {"larger than 1024 pixels",
         [](const fs::path &web, const fs::path &) {
             writeBytes(web, jpegOf({1100, 20}));
         }},
        {"larger than a web picture's size",
         [&](const fs::path &web, const fs::path &) {
             writeBytes(web, sharp_ + std::string(5u << 20, '\0'));
         }},
        {"a folder",
         [](const fs::path &web, const fs::path &) {
             fs::create_directory(web);
         }},
#ifndef _WIN32
        {"a link to a good one",
         [](const fs::path &web, const fs::path &kept) {
             fs::create_symlink(kept / "perro.jpg", web);
         }},
#endif
    };
    for (const Fallback &c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path web = temp_.path() / "puesta.jpg";
        fs::remove_all(web);
        c.plant(web, kept_);
        writeWebVersion(index(), out_, options({{"perro.bmp", web}}));
        EXPECT_EQ(readBytes(out_ / "perro.bmp"), readBytes(package_ / "perro.bmp"));
        EXPECT_FALSE(fs::exists(out_ / "perro.jpg"));
        EXPECT_NE(data().find(R"("perro.bmp": "perro.bmp")"), std::string::npos);
    }

    // Bytes that are no JPEG at all are not carried under a JPEG's name.
    WebVersionOptions given{.pageFolder = page_, .webPicture = [](const std::string &) {
                                return std::optional<std::string>("GIF89a");
                            }};
    writeWebVersion(index(), out_, given);
    EXPECT_EQ(readBytes(out_ / "perro.bmp"), readBytes(package_ / "perro.bmp"));
    EXPECT_EQ(readBytes(out_ / "gato.gif"), readBytes(package_ / "gato.gif"));
}

// Two pictures with one stem (and letter case apart) each keep a JPEG of their own.
TEST_F(WebPicturesTest, JpegTakesANameNoOtherFileHasInAnyLetterCase)
{
    fs::remove_all(package_);
    makePackage({"foto.bmp", "FOTO.gif"});
    writeBytes(kept_ / "otra.jpg", *prepareWebPicture(Fixtures / "large.gif"));
    writeWebVersion(index(), out_,
                    options({{"foto.bmp", kept_ / "perro.jpg"}, {"FOTO.gif", kept_ / "otra.jpg"}}));
    EXPECT_EQ(readBytes(out_ / "foto.jpg"), sharp_);
    EXPECT_EQ(readBytes(out_ / "FOTO-web.jpg"), readBytes(kept_ / "otra.jpg"));
    EXPECT_NE(data().find(R"("foto.gif": "FOTO-web.jpg")"), std::string::npos) << data();
}

} // namespace
} // namespace tornavela
