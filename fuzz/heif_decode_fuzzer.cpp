// A HEIC or AVIF photo's bytes as libheif reads them in the photo module: a picture within the
// size asked for, or a refusal; nothing beyond the bound is decoded.

#include "heif_module.h"
#include "picture_fit.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tornavela::media;
    const QSize frame(148, 84);
    const HeifPicture picture = decodeHeif(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), frame);
    if (picture.image.isNull()) {
        // Refused: too large, or said why.
        if (!picture.tooLarge && picture.failure.empty())
            std::abort();
        return 0;
    }
    if (picture.tooLarge || picture.image.width() > frame.width() ||
        picture.image.height() > frame.height() || !withinPictureBound(picture.shown))
        std::abort();
    return 0;
}
