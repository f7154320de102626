#include "media_test_support.h"
#include "tornavela/media_intake.h"
#include "tornavela/player_formats.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <QColor>
#include <QImage>
#include <QThread>

namespace tornavela::test {
namespace {

using Action = PreparedMedia::Action;

// The converted picture as the player would get it: a 24-bit uncompressed BMP with a
// BITMAPINFOHEADER, read field by field, then decoded for its pixels.
QImage checkedBmp(const PreparedMedia &prepared)
{
    const std::string &bytes = prepared.bytes;
    EXPECT_GE(bytes.size(), 54u);
    if (bytes.size() < 54)
        return {};
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(littleEndian(bytes, 2, 4), bytes.size()) << "file size field";
    EXPECT_EQ(littleEndian(bytes, 14, 4), 40u) << "header size";
    EXPECT_EQ(littleEndian(bytes, 28, 2), 24u) << "bit count";
    EXPECT_EQ(littleEndian(bytes, 30, 4), 0u) << "compression (BI_RGB)";
    EXPECT_TRUE(playerShows(readPictureInfo(
        std::span(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size()))));
    return QImage::fromData(QByteArray::fromStdString(bytes), "BMP");
}

bool near(QColor seen, QColor expected)
{
    constexpr int Tolerance = 60; // JPEG and smooth scaling blur the edges of flat colours
    return std::abs(seen.red() - expected.red()) <= Tolerance &&
           std::abs(seen.green() - expected.green()) <= Tolerance &&
           std::abs(seen.blue() - expected.blue()) <= Tolerance;
}

struct Probe
{
    double x, y; // as fractions of the width and height, so that they hold at any scale
    QColor colour;
};

struct ConvertCase
{
    const char *file;
    const char *fileName;
    int width, height;
    std::vector<Probe> probes;
};

class PictureConversion : public testing::TestWithParam<ConvertCase>
{
};

TEST_P(PictureConversion, FitsThePlayerAsAn24BitBmp)
{
    const ConvertCase &test = GetParam();
    const PreparedMedia prepared = preparePicture(fixture(test.file));
    ASSERT_EQ(prepared.action, Action::WriteConverted);
    EXPECT_EQ(prepared.fileName, test.fileName);
    EXPECT_NE(prepared.note.find("BMP " + std::to_string(test.width) + " × " +
                                 std::to_string(test.height)),
              std::string::npos)
        << prepared.note;
    const QImage image = checkedBmp(prepared);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(test.width, test.height));
    for (const Probe &probe : test.probes) {
        const QColor seen =
            image.pixelColor(int(probe.x * image.width()), int(probe.y * image.height()));
        EXPECT_TRUE(near(seen, probe.colour))
            << "at " << probe.x << ", " << probe.y << ": " << seen.name().toStdString()
            << " instead of " << probe.colour.name().toStdString();
    }
}

const QColor Red(255, 0, 0), Blue(0, 0, 255), White(255, 255, 255), Yellow(255, 255, 0),
    Green(0, 128, 0), Purple(128, 0, 128), Teal(0, 128, 128);

const ConvertCase ConvertCases[] = {
    // Shown a quarter turn clockwise: 100 x 200, the stored top-left red at the top right.
    ConvertCase{"rotated.jpg",
                "rotated.bmp",
                42,
                84,
                {{0.8, 0.15, Red}, {0.2, 0.15, Blue}, {0.8, 0.85, Blue}, {0.2, 0.85, Blue}}},
    ConvertCase{"transparent.png",
                "transparent.bmp",
                60,
                40,
                {{0.2, 0.5, Blue}, {0.8, 0.5, White}, {0.8, 0.05, White}}},
#ifndef _WIN32
    // Qt's WebP and TIFF readers come with Debian's Qt, not with the Qt for Windows.
    ConvertCase{"photo.webp", "photo.bmp", 112, 84, {{0.5, 0.5, Purple}}},
    ConvertCase{"photo.tiff", "photo.bmp", 20, 20, {{0.5, 0.5, Teal}}},
#endif
    // Rows upright: the yellow quarter stays at the top left.
    ConvertCase{"large.gif",
                "large.bmp",
                126,
                84,
                {{0.2, 0.2, Yellow}, {0.8, 0.8, Green}, {0.8, 0.2, Green}}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, PictureConversion, testing::ValuesIn(ConvertCases),
                         [](const auto &info) {
                             std::string name = info.param.file;
                             name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
                             return name;
                         });

TEST(PictureIntake, GifAndBmpWithinTheFrameComeBackUnchanged)
{
    for (const char *file : {"small.gif", "small.bmp"}) {
        const PreparedMedia prepared = preparePicture(fixture(file));
        EXPECT_EQ(prepared.action, Action::CopyUnchanged) << file;
        EXPECT_EQ(prepared.fileName, file);
        EXPECT_TRUE(prepared.bytes.empty());
        EXPECT_TRUE(prepared.note.empty());
    }
}

struct MadeCase
{
    const char *name; // the file's name; its content is written in the format below
    const char *format;
    QSize size;
    Action action;
    QSize result; // when converted
};

class MadePicture : public testing::TestWithParam<MadeCase>
{
};

// Pictures made here, at sizes around the frame's edges and under names that do or do not
// match their content.
TEST_P(MadePicture, IsKeptOrFitted)
{
    const MadeCase &test = GetParam();
    TempFolder folder;
    const fs::path file = folder.path() / fs::path(reinterpret_cast<const char8_t *>(test.name));
    QImage image(test.size, QImage::Format_RGB32);
    image.fill(QColor(200, 100, 50));
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), test.format));

    const PreparedMedia prepared = preparePicture(file);
    EXPECT_EQ(prepared.action, test.action);
    if (test.action == Action::CopyUnchanged) {
        EXPECT_EQ(prepared.fileName, test.name);
    } else {
        EXPECT_EQ(prepared.fileName, fs::path(file).stem().string() + ".bmp");
        EXPECT_EQ(checkedBmp(prepared).size(), test.result);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, MadePicture,
    testing::Values(MadeCase{"justFits.bmp", "BMP", {148, 84}, Action::CopyUnchanged, {}},
                    MadeCase{"oneTooWide.bmp", "BMP", {149, 84}, Action::WriteConverted, {148, 83}},
                    MadeCase{"oneTooHigh.bmp", "BMP", {148, 85}, Action::WriteConverted, {146, 84}},
                    MadeCase{"capitals.BMP", "BMP", {30, 30}, Action::CopyUnchanged, {}},
                    MadeCase{"bmpNamedJpeg.jpg", "BMP", {30, 30}, Action::WriteConverted, {30, 30}},
                    MadeCase{"pngNamedGif.gif", "PNG", {10, 7}, Action::WriteConverted, {10, 7}},
                    MadeCase{"smallPng.png", "PNG", {10, 7}, Action::WriteConverted, {10, 7}},
                    MadeCase{"photo.jpg", "JPEG", {1600, 1200}, Action::WriteConverted, {112, 84}},
                    MadeCase{"tall.jpg", "JPEG", {300, 1000}, Action::WriteConverted, {25, 84}},
                    MadeCase{"strip.png", "PNG", {3000, 10}, Action::WriteConverted, {148, 1}},
                    MadeCase{"ñandú.png", "PNG", {300, 300}, Action::WriteConverted, {84, 84}}),
    [](const auto &info) {
        const std::string name = info.param.name;
        return name.starts_with("ñ") ? std::string("accented") : name.substr(0, name.find('.'));
    });

class RefusedPicture : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(RefusedPicture, ThrowsNamingTheFile)
{
    const RefusedCase &test = GetParam();
    const std::string message = refusalOf(preparePicture, test);
    EXPECT_NE(message.find(test.name), std::string::npos) << message;
}

const std::string Drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200">
<rect width="400" height="200" fill="red"/><text x="10" y="100">Hola</text></svg>)";

const RefusedCase RefusedPictures[] = {
    RefusedCase{"empty.png", ""},
    RefusedCase{"text.gif", readBytes(fixture("notapicture.gif"))},
    RefusedCase{"damaged.jpg", readBytes(fixture("damaged.jpg"))},
    // The header of a GIF that fits, and nothing after it.
    RefusedCase{"cut.gif", readBytes(fixture("small.gif")).substr(0, 13)},
    // Cut in its frames: the header fits, the picture does not.
    RefusedCase{"cut60.gif", readBytes(fixture("small.gif")).substr(0, 60)},
    // Decoded, it would be grey from the cut down.
    RefusedCase{"cutShort.jpg", readBytes(fixture("rotated.jpg")).substr(0, 600)},
    RefusedCase{"cutShort.png", readBytes(fixture("transparent.png")).substr(0, 200)},
    RefusedCase{"badFilter.png", readBytes(fixture("bad-filter.png"))},
    RefusedCase{"missing.png", "<none>"},
#ifdef _WIN32
    // No libheif on Windows: refused, saying what to do instead.
    RefusedCase{"photo.heic", readBytes(fixture("photo.heic"))},
#endif
    // Drawing its text would need a GUI application's fonts.
    RefusedCase{"drawing.svg", Drawing},
    RefusedCase{"drawing.png", Drawing},
};

INSTANTIATE_TEST_SUITE_P(Files, RefusedPicture, testing::ValuesIn(RefusedPictures),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             name[name.find('.')] = '_';
                             return name;
                         });

#ifndef _WIN32
// libpng, libjpeg, FFmpeg and libheif's decoders speak English on standard error of their own
// accord; the teacher gets the Spanish message alone, or nothing when the file was fine.
TEST(MediaIntake, DecodersSayNothingOnStandardError)
{
    struct Case
    {
        const char *file;
        std::string bytes;
        PreparedMedia (*prepare)(const std::filesystem::path &);
    };
    const Case cases[] = {
        {"cortada.png", readBytes(fixture("transparent.png")).substr(0, 200), preparePicture},
        {"filtro.png", readBytes(fixture("bad-filter.png")), preparePicture},
        {"cortada.jpg", readBytes(fixture("rotated.jpg")).substr(0, 600), preparePicture},
        {"etiqueta.mp3", readBytes(fixture("bad-id3.mp3")), prepareSound},
        {"cortada.heic", readBytes(fixture("photo.heic")).substr(0, 400), preparePicture},
        {"cortado.m4a", readBytes(fixture("voice.m4a")).substr(0, 3000), prepareSound},
        {"cortado.mp4", readBytes(fixture("clip.mp4")).substr(0, 5000), prepareSound},
        {"mudo.mp4", readBytes(fixture("silent.mp4")), prepareSound},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder folder;
        writeBytes(folder.path() / c.file, c.bytes);
        const StandardErrorCapture error(folder.path() / "stderr.txt");
        try {
            c.prepare(folder.path() / c.file);
        } catch (const BuildError &) {
        }
        EXPECT_EQ(error.text(), "");
    }
}
#endif

TEST(PictureIntake, ConvertsOnOtherThreadsAsOnThisOne)
{
    if (underWine())
        GTEST_SKIP() << "Wine: in whole test runs the process hung at its exit after this test "
                        "had passed (both tries, with the standard library's threads and with "
                        "Qt's), though never when run alone";
    const char *const files[] = {"rotated.jpg", "transparent.png", "large.gif"};
    std::string converted[std::size(files)];
    std::vector<std::unique_ptr<QThread>> threads;
    for (std::size_t k = 0; k < std::size(files); ++k) {
        threads.emplace_back(QThread::create([&converted, &files, k] {
            try {
                converted[k] = preparePicture(fixture(files[k])).bytes;
            } catch (const BuildError &error) {
                converted[k] = error.what();
            }
        }));
        threads.back()->start();
    }
    for (const std::unique_ptr<QThread> &thread : threads)
        thread->wait();
    for (std::size_t k = 0; k < std::size(files); ++k)
        EXPECT_EQ(converted[k], preparePicture(fixture(files[k])).bytes) << files[k];
}

struct WebCase
{
    const char *file; // a fixture, or a picture made here when made is set
    QSize made;       // the size of a picture made here, in two colours side by side
    QSize size;       // the web picture's
    std::vector<Probe> probes;
};

class WebPicture : public testing::TestWithParam<WebCase>
{
};

// The web version's copy: turned as the player's is, fitted within 1024 pixels and never
// enlarged, on white, as a JPEG that decodes.
TEST_P(WebPicture, IsAJpegFittedWithin1024Pixels)
{
    const WebCase &test = GetParam();
    TempFolder folder;
    fs::path source = fixture(test.file);
    if (test.made.isValid()) {
        source = folder.path() / test.file;
        QImage image(test.made, QImage::Format_RGB32);
        image.fill(Blue);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                image.setPixelColor(x, y, Red);
        ASSERT_TRUE(image.save(QString::fromStdString(source.string())));
    }
    const std::optional<std::string> web = prepareWebPicture(source);
    ASSERT_TRUE(web);
    EXPECT_TRUE(web->starts_with("\xFF\xD8\xFF"));
    const QImage image = QImage::fromData(QByteArray::fromStdString(*web), "JPEG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), test.size);
    for (const Probe &probe : test.probes) {
        const QColor seen =
            image.pixelColor(int(probe.x * image.width()), int(probe.y * image.height()));
        EXPECT_TRUE(near(seen, probe.colour))
            << "at " << probe.x << ", " << probe.y << ": " << seen.name().toStdString()
            << " instead of " << probe.colour.name().toStdString();
    }
}

const WebCase WebCases[] = {
    // Stored 200 x 100 with a quarter turn to make: red at the top right, never enlarged.
    WebCase{"rotated.jpg", {}, {100, 200}, {{0.8, 0.15, Red}, {0.2, 0.15, Blue}, {0.5, 0.8, Blue}}},
    WebCase{"transparent.png", {}, {60, 40}, {{0.2, 0.5, Blue}, {0.8, 0.5, White}}},
    WebCase{"large.gif", {}, {300, 200}, {{0.2, 0.2, Yellow}, {0.8, 0.8, Green}}},
    WebCase{"wide.png", {3000, 2000}, {1024, 683}, {{0.2, 0.5, Red}, {0.8, 0.5, Blue}}},
    WebCase{"tall.png", {1500, 3000}, {512, 1024}, {{0.2, 0.5, Red}, {0.8, 0.5, Blue}}},
    WebCase{"exact.png", {1024, 1024}, {1024, 1024}, {{0.2, 0.5, Red}, {0.8, 0.5, Blue}}},
#ifndef _WIN32
    // The HEIF module's: the rotated JPEG's picture, turned as it was made.
    WebCase{"photo.heic", {}, {100, 200}, {{0.8, 0.15, Red}, {0.5, 0.8, Blue}}},
#endif
};

INSTANTIATE_TEST_SUITE_P(Pictures, WebPicture, testing::ValuesIn(WebCases), [](const auto &info) {
    std::string name = info.param.file;
    name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
    return name;
});

// The player's copy is then the teacher's file itself, which the web version shows as it is;
// what the player's intake refuses, this refuses alike.
TEST(WebPicture, NoneForWhatThePlayerTakesAsItIsAndRefusalsAsThePlayersCopy)
{
    for (const char *file : {"small.gif", "small.bmp"})
        EXPECT_FALSE(prepareWebPicture(fixture(file))) << file;
    for (const char *file : {"damaged.jpg", "notapicture.gif", "document.pdf"})
        EXPECT_THROW(prepareWebPicture(fixture(file)), BuildError) << file;
}

TEST(PictureIntake, PickerListsThePhotoFormats)
{
    const std::vector<std::string> extensions = pictureExtensions();
    const auto listed = [&extensions](const char *extension) {
        return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
    };
    for (const char *expected : {"bmp", "gif", "jpeg", "jpg", "png"})
        EXPECT_TRUE(listed(expected)) << expected;
#ifdef _WIN32
    // Without libheif, iPhone photos are not offered as pictures it can read.
    for (const char *absent : {"heic", "heif", "avif"})
        EXPECT_FALSE(listed(absent)) << absent;
#else
    for (const char *expected : {"heic", "avif", "tif", "tiff", "webp"})
        EXPECT_TRUE(listed(expected)) << expected;
#endif
    EXPECT_FALSE(listed("svg"));
}

} // namespace
} // namespace tornavela::test
