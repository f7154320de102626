#include "heif_module.h"
#include "picture_fit.h"

#include <libheif/heif.h>
#include <memory>
#include <mutex>
#include <QTransform>

#ifdef _WIN32
#define TORNAVELA_MODULE_EXPORT __declspec(dllexport)
#else
#define TORNAVELA_MODULE_EXPORT __attribute__((visibility("default")))
#endif

namespace tornavela::media {
namespace {

struct ContextCloser
{
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct HandleCloser
{
    void operator()(heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
struct ImageCloser
{
    void operator()(heif_image *image) const { heif_image_release(image); }
};
struct OptionsCloser
{
    void operator()(heif_decoding_options *options) const { heif_decoding_options_free(options); }
};

// Whether the file turns or mirrors its picture itself (HEIF's "irot" and "imir"), which libheif
// applies: a phone that sets them also writes the same turn as an EXIF tag, not to be applied
// twice. Looked for in the top-level "meta" box, which holds every item property.
bool turnsItself(const QByteArray &bytes)
{
    for (qsizetype at = 0; at + 8 <= bytes.size();) {
        const auto byte = [&](qsizetype k) {
            return quint32(quint8(bytes[at + k]));
        };
        qint64 size = (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
        if (size == 0)
            size = bytes.size() - at;
        if (size < 8)
            return false;
        const QByteArray box = bytes.mid(at, size);
        if (box.mid(4, 4) == "meta")
            return box.contains("irot") || box.contains("imir");
        at += size;
    }
    return false;
}

// The orientation tag (1 to 8) of the picture's EXIF block, 1 when there is none.
int exifOrientation(const heif_image_handle *handle)
{
    heif_item_id id = 0;
    if (heif_image_handle_get_list_of_metadata_block_IDs(handle, "Exif", &id, 1) != 1)
        return 1;
    QByteArray exif(static_cast<qsizetype>(heif_image_handle_get_metadata_size(handle, id)), 0);
    if (exif.size() < 4 ||
        heif_image_handle_get_metadata(handle, id, exif.data()).code != heif_error_Ok)
        return 1;
    // HEIF puts the offset of the TIFF header first.
    const auto unsigned8 = [&](qsizetype k) {
        return quint32(quint8(exif[k]));
    };
    const qsizetype tiff = 4 + qsizetype((unsigned8(0) << 24) | (unsigned8(1) << 16) |
                                         (unsigned8(2) << 8) | unsigned8(3));
    if (tiff < 4 || tiff + 8 > exif.size())
        return 1;
    const bool big = exif.mid(tiff, 2) == "MM";
    const auto number = [&](qsizetype at, int length) -> qint64 {
        if (at < 0 || at + length > exif.size())
            return -1;
        quint32 value = 0;
        for (int k = 0; k < length; ++k)
            value |= unsigned8(at + k) << (8 * (big ? length - 1 - k : k));
        return value;
    };
    const qint64 directory = number(tiff + 4, 4);
    const qint64 entries = directory < 0 ? -1 : number(tiff + directory, 2);
    for (qint64 k = 0; k < entries && k < 512; ++k) {
        const qsizetype entry = tiff + qsizetype(directory) + 2 + qsizetype(k) * 12;
        if (number(entry, 2) == 0x0112) {
            const qint64 value = number(entry + 8, 2);
            return value >= 1 && value <= 8 ? int(value) : 1;
        }
    }
    return 1;
}

bool swapsSides(int orientation)
{
    return orientation >= 5;
}

// As Qt turns a JPEG by the same tag.
QImage oriented(QImage image, int orientation)
{
    if (orientation == 8)
        return image.transformed(QTransform().rotate(270));
    const bool mirror = orientation == 2 || orientation == 3 || orientation == 7;
    const bool flip = orientation == 3 || orientation == 4 || orientation == 5;
    if (mirror || flip)
        image = std::move(image).mirrored(mirror, flip);
    if (orientation == 5 || orientation == 6 || orientation == 7)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

HeifPicture failed(std::string reason)
{
    return {.image = {}, .shown = {}, .failure = std::move(reason)};
}

} // namespace

HeifPicture decodeHeif(const QByteArray &bytes, QSize within)
{
    static std::once_flag once;
    std::call_once(once, [] { heif_init(nullptr); });

    const std::unique_ptr<heif_context, ContextCloser> context(heif_context_alloc());
    if (!context ||
        heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                   static_cast<size_t>(bytes.size()), nullptr)
                .code != heif_error_Ok)
        return failed("la foto está dañada o le falta una parte");
    heif_image_handle *primary = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok)
        return failed("la foto está dañada o le falta una parte");
    const std::unique_ptr<heif_image_handle, HandleCloser> handle(primary);

    // Decoded with its own turn and mirror applied (libheif's default); a file without them
    // that has an EXIF orientation tag is turned by the tag, as a JPEG is.
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const std::unique_ptr<heif_decoding_options, OptionsCloser> options(
        heif_decoding_options_alloc());
    heif_image *decoded = nullptr;
    const heif_error error = heif_decode_image(
        handle.get(), &decoded, heif_colorspace_RGB,
        alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get());
    const std::unique_ptr<heif_image, ImageCloser> image(decoded);
    if (error.code == heif_error_Unsupported_feature ||
        error.code == heif_error_Unsupported_filetype)
        return failed("este tipo de foto no se puede leer aquí; guárdala como JPEG en el móvil");
    if (error.code != heif_error_Ok || !image)
        return failed("la foto está dañada o le falta una parte");

    int stride = 0;
    const std::uint8_t *pixels =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const QSize stored(heif_image_get_width(image.get(), heif_channel_interleaved),
                       heif_image_get_height(image.get(), heif_channel_interleaved));
    if (!pixels || stored.isEmpty())
        return failed("la foto está dañada o le falta una parte");
    // Read in place, never copied whole: a 12-megapixel photo is 36 MB of pixels.
    const QImage whole(pixels, stored.width(), stored.height(), stride,
                       alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int orientation = turnsItself(bytes) ? 1 : exifOrientation(handle.get());
    const bool swapped = swapsSides(orientation);
    const QSize target = fitWithin(stored, swapped ? within.transposed() : within);
    QImage fitted = target == stored
                        ? whole.copy()
                        : whole.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {.image = oriented(std::move(fitted), orientation),
            .shown = swapped ? stored.transposed() : stored,
            .failure = {}};
}

} // namespace tornavela::media

// The module's one exported symbol; everything else in it is hidden.
extern "C" TORNAVELA_MODULE_EXPORT const tornavela::media::HeifModule *tornavela_media_heif_module()
{
    static constexpr tornavela::media::HeifModule Module{.decode = tornavela::media::decodeHeif};
    return &Module;
}
