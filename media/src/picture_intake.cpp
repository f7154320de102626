#include "content_kind.h"
#include "decoder_messages.h"
#include "file_ops.h"
#include "heif_module.h"
#include "media_common.h"
#include "module_loader.h"
#include "picture_fit.h"
#include "tornavela/file_writer.h"
#include "tornavela/media_intake.h"
#include "tornavela/player_formats.h"
#include "tornavela/utf8_path.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace tornavela {
namespace {

using namespace media;

// Phone photos are a few megabytes; anything far beyond is no picture a teacher meant.
constexpr std::uintmax_t MaxPictureFileSize = 256u << 20;
constexpr QSize PlayerFrame{PlayerPictureWidth, PlayerPictureHeight};
constexpr QSize WebFrame{WebPictureSide, WebPictureSide};
// A web picture is made far smaller than this; a larger file in its place is none of ours.
constexpr std::uintmax_t MaxWebPictureBytes = 4u << 20;

[[noreturn]] void failReading(const std::filesystem::path &source, const std::string &reason)
{
    throw BuildError("No se puede usar la imagen " + quotedPath(source) + ": " + reason + ".");
}

QByteArray readWhole(const std::filesystem::path &source)
{
    const FileBytes file = readFileBytes(source, MaxPictureFileSize);
    if (file.error)
        failReading(source, "no se puede leer el archivo");
    if (file.tooLarge)
        failReading(source, "el archivo es demasiado grande para ser una imagen");
    if (file.bytes.empty())
        failReading(source, "el archivo está vacío");
    return QByteArray::fromStdString(file.bytes);
}

// The player has no transparency: transparent parts become the white of its pages.
QImage onWhite(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage over = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < over.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(over.scanLine(y));
        for (int x = 0; x < over.width(); ++x) {
            // Premultiplied colour plus the white that shows through.
            const QRgb pixel = line[x];
            const int clear = 255 - qAlpha(pixel);
            line[x] = qRgb(qRed(pixel) + clear, qGreen(pixel) + clear, qBlue(pixel) + clear);
        }
    }
    over.reinterpretAsFormat(QImage::Format_RGB32);
    return over;
}

std::string bmpBytes(const QImage &image)
{
    // Qt writes images without alpha as 24-bit BI_RGB with a BITMAPINFOHEADER.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image))
        throw BuildError(
            "No se ha podido preparar la imagen: " + writer.errorString().toStdString() + ".");
    return bytes.toStdString();
}

// Sharp on a whiteboard, and small enough that a dozen phone photos make a web version that
// goes by mail or onto a school platform: a 1024-pixel photo comes to 100 to 250 kB.
constexpr int WebPictureQuality = 80;

std::string jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(WebPictureQuality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image))
        throw BuildError(
            "No se ha podido preparar la imagen: " + writer.errorString().toStdString() + ".");
    return bytes.toStdString();
}

// Drawing an SVG may need fonts, which Qt only offers inside a GUI application; the command
// has none, so vector drawings are left out everywhere.
bool isVectorFormat(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

// As Qt does for a named file: the format the extension names if its reader takes the
// content, else whatever the content looks like. Content alone misjudges formats without a
// signature (a TGA passes for an icon); the extension alone fails a PNG named ".jpg". Asked
// of the named format's reader alone, so that a GIF loads Qt's GIF plugin and not every image
// plugin with the libraries each brings (TIFF, WebP, JPEG, MNG ...).
QByteArray formatOf(QBuffer &buffer, const std::filesystem::path &source)
{
    const QByteArray named =
        QByteArray::fromStdString(pathToUtf8(source.extension())).mid(1).toLower();
    QImageReader namedReader(&buffer, named);
    namedReader.setAutoDetectImageFormat(false);
    const bool namedReads = !named.isEmpty() && namedReader.canRead();
    // Qt's GIF reader moves past the signature it looked at: the content is judged, and then
    // read, from the start.
    buffer.seek(0);
    const QByteArray format = namedReads ? named : QImageReader::imageFormat(&buffer);
    buffer.seek(0);
    return format;
}

std::string sizeText(QSize size)
{
    return std::to_string(size.width()) + " × " + std::to_string(size.height());
}

// Refused before decoding, or when Qt would not decode it; the size when it is known.
[[noreturn]] void failTooLarge(const std::filesystem::path &source, QSize shown)
{
    const std::string size = shown.isValid() ? " (" + sizeText(shown) + " píxeles)" : "";
    failReading(source, "es demasiado grande" + size + "; guárdala en un tamaño menor y elige esa");
}

// Qt's readers that cannot tell the size beforehand refuse to decode beyond this, which is
// what the bound comes to in 32-bit pixels: the same bound on every road.
void limitDecoding()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QImageReader::setAllocationLimit(int(MaxPicturePixels * 4 / (1024 * 1024)) + 1);
    });
}

// Qt refuses to decode into more memory than its limit; formats that cannot decode at a
// smaller scale (PNG, TIFF) then fail at full size.
bool tooLargeToDecode(QSize size)
{
    const double bytes = 4.0 * size.width() * size.height();
    return size.isValid() && bytes > QImageReader::allocationLimit() * 1024.0 * 1024.0;
}

std::string formatName(const QImageReader &reader, const std::filesystem::path &source)
{
    QByteArray name = reader.format().toLower();
    if (name.isEmpty())
        name = QByteArray::fromStdString(pathToUtf8(source.extension())).mid(1).toLower();
    if (name == "jpg")
        name = "jpeg";
    if (name == "tif")
        name = "tiff";
    return name.isEmpty() ? std::string("imagen") : name.toUpper().toStdString();
}

// Loaded once, by the first caller, whatever the thread.
const HeifModule &heifModule()
{
    static const HeifModule *const module = [] {
        void *entry = moduleSymbol(HeifModuleName, HeifModuleEntrySymbol);
        return entry ? reinterpret_cast<HeifModuleEntry>(entry)() : nullptr;
    }();
    if (!module)
        throw BuildError(
            missingModuleMessage("No se pueden leer fotos HEIC ni AVIF", HeifModuleName));
    return *module;
}

bool isAvif(const QByteArray &bytes)
{
    return bytes.size() >= 12 && bytes.mid(8, 3) == "avi";
}

// A picture decoded for one use: turned as its EXIF orientation says and fitted within the
// frame asked for (never enlarged), with what the teacher's note says of it. Null when the
// player shows the source as it is.
struct DecodedPicture
{
    QImage image;
    std::string from; // the source's format, as the note names it
    QSize shown;      // the source's own size, turned
};

DecodedPicture heifPicture(const std::filesystem::path &source, const QByteArray &bytes,
                           QSize frame)
{
    if (!TORNAVELA_HEIF_MODULE)
        failReading(source, "es una foto HEIC o AVIF, que Tornavela no lee en Windows; guárdala "
                            "como JPEG y elige esa");
    const HeifModule &module = heifModule();
    DecoderMessages decoder;
    HeifPicture picture = module.decode(bytes, frame);
    if (picture.tooLarge)
        failTooLarge(source, picture.shown);
    if (picture.image.isNull())
        failReading(source, picture.failure);
    return {.image = std::move(picture.image),
            .from = isAvif(bytes) ? "AVIF" : "HEIC",
            .shown = picture.shown};
}

DecodedPicture decodePicture(const std::filesystem::path &source, QSize frame)
{
    QByteArray bytes = readWhole(source);
    const auto head = std::span(reinterpret_cast<const unsigned char *>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size()));
    const ContentKind kind = sniffContent(head.first(std::min(head.size(), SniffLength)));
    if (kind == ContentKind::HeifPicture)
        return heifPicture(source, bytes, frame);
    if (std::optional<std::string> refusal = wrongKindRefusal(kind, WantedMedia::Picture, source))
        throw BuildError(*refusal);
    const PictureInfo info = readPictureInfo(head);
    if (const auto damaged = damagedPicture(source, info))
        throw BuildError(*damaged);
    const bool namedAsIs = (info.format == PictureFormat::Gif && hasExtension(source, {"gif"})) ||
                           (info.format == PictureFormat::Bmp && hasExtension(source, {"bmp"}));

    limitDecoding();
    DecoderMessages decoder;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatOf(buffer, source));
    reader.setAutoTransform(true);
    if (!reader.canRead())
        failReading(source, kind == ContentKind::Picture
                                ? "la imagen está dañada o le falta una parte"
                                : "no es una imagen que el programa sepa leer, o está dañada; "
                                  "ábrela en el ordenador o el móvil y guárdala como JPEG o PNG");
    if (isVectorFormat(reader.format()))
        failReading(source, "los dibujos SVG no se admiten; guárdalo antes como PNG o JPEG");

    if (playerShows(info) && namedAsIs) {
        // Decoded all the same: a header in order does not make a whole picture.
        if (reader.read().isNull() || decoder.toldOfDamage())
            failReading(source, "la imagen está dañada");
        return {};
    }

    // Ask the decoder for the final size where it can give it: JPEG then decodes at 1/2, 1/4
    // or 1/8 scale, much faster than in full. The size applies before the EXIF turn.
    const QSize stored = reader.size();
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    QSize shown = turned ? stored.transposed() : stored;
    if (stored.isValid() && !withinPictureBound(stored))
        failTooLarge(source, shown);
    if (stored.isValid()) {
        const QSize target = fitWithin(shown, frame);
        if (target != shown)
            reader.setScaledSize(turned ? target.transposed() : target);
    }
    QImage image = reader.read();
    if (image.isNull() && tooLargeToDecode(stored))
        failTooLarge(source, shown);
    // A JPEG cut short decodes into a picture grey from the cut down: only the decoder's
    // warning tells.
    if (image.isNull() || decoder.toldOfDamage())
        failReading(source, "la imagen está dañada");
    if (!stored.isValid())
        shown = image.size();
    // A reader that could not tell the size beforehand gives the picture whole.
    const QSize target = fitWithin(image.size(), frame);
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {.image = std::move(image), .from = formatName(reader, source), .shown = shown};
}

} // namespace

PreparedMedia preparePicture(const std::filesystem::path &source)
{
    DecodedPicture decoded = decodePicture(source, PlayerFrame);
    if (decoded.image.isNull())
        return {.action = PreparedMedia::Action::CopyUnchanged,
                .fileName = pathToUtf8(source.filename())};
    const QImage image = onWhite(decoded.image);
    return {.action = PreparedMedia::Action::WriteConverted,
            .fileName = renamed(source, ".bmp"),
            .bytes = bmpBytes(image),
            .note = "convertida de " + decoded.from + " " + sizeText(decoded.shown) + " a BMP " +
                    sizeText(image.size())};
}

std::optional<std::string> prepareWebPicture(const std::filesystem::path &source)
{
    const DecodedPicture decoded = decodePicture(source, WebFrame);
    if (decoded.image.isNull())
        return std::nullopt;
    return jpegBytes(onWhite(decoded.image));
}

std::optional<std::string> readWebPicture(const std::filesystem::path &file)
{
    const FoundFile found = openFoundFile(file);
    if (!found.file)
        return std::nullopt;
    FileBytes read = readFileBytes(found.file.get(), MaxWebPictureBytes);
    if (read.error || read.tooLarge || read.bytes.empty())
        return std::nullopt;
    QByteArray bytes = QByteArray::fromStdString(read.bytes);
    DecoderMessages decoder;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    // Made upright: a turn the file asks for would show it otherwise than it was made.
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.width() > WebPictureSide ||
        size.height() > WebPictureSide)
        return std::nullopt;
    if (reader.read().isNull() || decoder.toldOfDamage())
        return std::nullopt;
    return std::move(read.bytes);
}

std::vector<std::string> pictureExtensions()
{
    std::vector<std::string> extensions;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        if (!isVectorFormat(format.toLower()))
            extensions.push_back(format.toLower().toStdString());
    if (TORNAVELA_HEIF_MODULE)
        for (const char *heif : {"heic", "heif", "avif"})
            extensions.emplace_back(heif);
    std::sort(extensions.begin(), extensions.end());
    extensions.erase(std::unique(extensions.begin(), extensions.end()), extensions.end());
    return extensions;
}

void quietDecoderWarnings()
{
    dropImageReaderMessages();
}

} // namespace tornavela
