#include "heif_module.h"
#include "picture_fit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <libheif/heif.h>
#include <memory>
#include <mutex>
#include <optional>
#include <QTransform>
#include <vector>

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

// A picture with transparency takes libheif more memory a pixel, most of all at an odd height
// or width (its colours pass through a full-size intermediate): a 32-megapixel HEIC with
// transparency peaked at 378 MB. Phones write no transparency; a transparent HEIC or AVIF is a
// drawing from elsewhere, and at this bound stays under 300 MB.
constexpr std::int64_t MaxTransparentPixels = 16'000'000;

HeifPicture failed(std::string reason)
{
    return {.image = {}, .shown = {}, .failure = std::move(reason)};
}

HeifPicture tooLarge(QSize shown)
{
    return {.image = {}, .shown = shown, .failure = {}, .tooLarge = true};
}

// One plane of the decoded picture, read a row at a time as 8-bit samples whatever its depth (a
// 10-bit HDR photo's are stored in 16 bits).
class Plane
{
public:
    Plane(const heif_image *image, heif_channel channel)
        : data_(heif_image_get_plane_readonly(image, channel, &stride_)),
          size_(heif_image_get_width(image, channel), heif_image_get_height(image, channel)),
          wide_(heif_image_get_bits_per_pixel(image, channel) > 8),
          shift_(std::max(0, heif_image_get_bits_per_pixel_range(image, channel) - 8))
    {}

    // Whether its rows hold that many samples and there are that many of them. A damaged file
    // can give one plane (its transparency, say, which is a picture of its own in the file)
    // fewer than the others.
    bool covers(QSize stored) const
    {
        return data_ != nullptr && size_.width() >= stored.width() &&
               size_.height() >= stored.height() &&
               std::int64_t(stride_) >= std::int64_t(stored.width()) * (wide_ ? 2 : 1);
    }

    // Row y's samples into out, which holds the picture's width.
    void readRow(int y, std::vector<std::uint8_t> &out) const
    {
        const std::uint8_t *row = data_ + std::ptrdiff_t(y) * stride_;
        if (!wide_) {
            std::memcpy(out.data(), row, out.size());
            return;
        }
        for (std::size_t x = 0; x < out.size(); ++x) {
            std::uint16_t sample = 0;
            std::memcpy(&sample, row + x * 2, sizeof sample);
            out[x] = std::uint8_t(std::min(255u, unsigned(sample) >> shift_));
        }
    }

private:
    int stride_ = 0;
    const std::uint8_t *data_;
    QSize size_;
    bool wide_;
    int shift_;
};

// The decoded picture averaged over blocks of factor x factor pixels (the last ones at the
// edges smaller), straight from libheif's planes: a whole-size copy for Qt to scale would take
// as much memory again as the decoded picture. Colours are weighed by their opacity, so that
// what is transparent lends no colour to its neighbours.
QImage averaged(const heif_image *image, QSize stored, int factor, bool alpha)
{
    const Plane planes[] = {{image, heif_channel_R},
                            {image, heif_channel_G},
                            {image, heif_channel_B},
                            {image, alpha ? heif_channel_Alpha : heif_channel_R}};
    if (!std::all_of(std::begin(planes), std::end(planes),
                     [stored](const Plane &p) { return p.covers(stored); }))
        return {};
    const bool premultiplied =
        alpha && heif_image_is_premultiplied_alpha(const_cast<heif_image *>(image)) != 0;
    const QSize size((stored.width() + factor - 1) / factor,
                     (stored.height() + factor - 1) / factor);
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return {};
    const auto width = std::size_t(stored.width());
    std::vector<std::uint8_t> rows[4];
    for (std::vector<std::uint8_t> &row : rows)
        row.assign(width, 255);
    std::vector<std::uint64_t> sums(std::size_t(size.width()) * 4);
    for (int line = 0; line < size.height(); ++line) {
        std::fill(sums.begin(), sums.end(), 0);
        const int top = line * factor, bottom = std::min(stored.height(), top + factor);
        for (int y = top; y < bottom; ++y) {
            for (int k = 0; k < (alpha ? 4 : 3); ++k)
                planes[k].readRow(y, rows[k]);
            std::uint64_t *sum = sums.data();
            for (std::size_t x = 0; x < width; sum += 4) {
                for (const std::size_t end = std::min(width, x + std::size_t(factor)); x < end;
                     ++x) {
                    // Scaled by 255 throughout, divided once per block.
                    const unsigned opacity = rows[3][x];
                    const unsigned weight = premultiplied ? 255 : opacity;
                    sum[0] += rows[0][x] * weight;
                    sum[1] += rows[1][x] * weight;
                    sum[2] += rows[2][x] * weight;
                    sum[3] += opacity * 255;
                }
            }
        }
        auto *pixels = reinterpret_cast<QRgb *>(result.scanLine(line));
        for (int column = 0; column < size.width(); ++column) {
            const int across = std::min(stored.width(), (column + 1) * factor) - column * factor;
            const std::uint64_t count = std::uint64_t(across) * std::uint64_t(bottom - top) * 255;
            const std::uint64_t *sum = &sums[std::size_t(column) * 4];
            const auto mean = [count](std::uint64_t total) {
                return int((total + count / 2) / count);
            };
            const int a = mean(sum[3]);
            pixels[column] = qRgba(std::min(mean(sum[0]), a), std::min(mean(sum[1]), a),
                                   std::min(mean(sum[2]), a), a);
        }
    }
    return alpha ? result : std::move(result).convertToFormat(QImage::Format_RGB32);
}

} // namespace

HeifPicture decodeHeif(const QByteArray &bytes, QSize within)
{
    static std::once_flag once;
    std::call_once(once, [] { heif_init(nullptr); });

    const std::unique_ptr<heif_context, ContextCloser> context(heif_context_alloc());
    if (!context)
        return failed("la foto está dañada o le falta una parte");
    // The cells of a grid one after another: decoded side by side, each decoder's frames would
    // add to the whole picture's memory.
    heif_context_set_max_decoding_threads(context.get(), 0);
    const heif_error read = heif_context_read_from_memory_without_copy(
        context.get(), bytes.constData(), static_cast<size_t>(bytes.size()), nullptr);
    // Beyond libheif's own limits, which leave the size unsaid.
    if (read.subcode == heif_suberror_Security_limit_exceeded)
        return tooLarge({});
    if (read.code != heif_error_Ok)
        return failed("la foto está dañada o le falta una parte");
    heif_image_handle *primary = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok)
        return failed("la foto está dañada o le falta una parte");
    const std::unique_ptr<heif_image_handle, HandleCloser> handle(primary);

    // Decoded with its own turn and mirror applied (libheif's default); a file without them
    // that has an EXIF orientation tag is turned by the tag, as a JPEG is.
    const int orientation = turnsItself(bytes) ? 1 : exifOrientation(handle.get());
    const bool swapped = swapsSides(orientation);
    // The size the file declares, known before anything is decoded: a grid of a few kilobytes
    // whose cells repeat one tile can declare gigabytes of pixels.
    const QSize declared(heif_image_handle_get_width(handle.get()),
                         heif_image_handle_get_height(handle.get()));
    if (declared.isEmpty())
        return failed("la foto está dañada o le falta una parte");
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    if (!withinPictureBound(declared) ||
        (alpha && std::int64_t(declared.width()) * declared.height() > MaxTransparentPixels))
        return tooLarge(swapped ? declared.transposed() : declared);
    // A grid may declare one size in its picture's properties and cover another, and a coded
    // picture may be larger than declared: libheif's own limit refuses a side beyond the larger
    // side declared (with room for the coder's padding to whole blocks), and more pixels in all
    // than its square (the transparency's pixels count too, so room for them).
    const double pixels = double(declared.width()) * declared.height();
    heif_context_set_maximum_image_size_limit(
        context.get(), std::max(std::max(declared.width(), declared.height()) + 128,
                                alpha ? int(std::ceil(std::sqrt(2.2 * pixels))) : 0));

    const std::unique_ptr<heif_decoding_options, OptionsCloser> options(
        heif_decoding_options_alloc());
    heif_image *decoded = nullptr;
    // In planes, as libheif composes a grid: asking for interleaved pixels would take a second
    // whole-size copy.
    const heif_error error = heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB,
                                               heif_chroma_444, options.get());
    const std::unique_ptr<heif_image, ImageCloser> image(decoded);
    if (error.code == heif_error_Unsupported_feature ||
        error.code == heif_error_Unsupported_filetype)
        return failed("este tipo de foto no se puede leer aquí; guárdala como JPEG en el móvil");
    if (error.code != heif_error_Ok || !image)
        return failed("la foto está dañada o le falta una parte");

    const QSize stored(heif_image_get_width(image.get(), heif_channel_R),
                       heif_image_get_height(image.get(), heif_channel_R));
    if (stored.isEmpty())
        return failed("la foto está dañada o le falta una parte");
    const QSize target = fitWithin(stored, swapped ? within.transposed() : within);
    // Averaged down to about twice the final size, then scaled smoothly by Qt.
    const int factor = std::max(1, std::min(stored.width() / (2 * target.width()),
                                            stored.height() / (2 * target.height())));
    QImage fitted = averaged(image.get(), stored, factor, alpha);
    if (fitted.isNull())
        return failed("la foto está dañada o le falta una parte");
    if (fitted.size() != target)
        fitted = fitted.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {.image = oriented(std::move(fitted), orientation),
            .shown = swapped ? stored.transposed() : stored,
            .failure = {},
            .tooLarge = false};
}

} // namespace tornavela::media

// The module's one exported symbol; everything else in it is hidden.
extern "C" TORNAVELA_MODULE_EXPORT const tornavela::media::HeifModule *tornavela_media_heif_module()
{
    static constexpr tornavela::media::HeifModule Module{.decode = tornavela::media::decodeHeif};
    return &Module;
}
