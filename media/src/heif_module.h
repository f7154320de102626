#pragma once

// HEIC/HEIF and AVIF photos are read by libheif in a module of its own, loaded on the first such
// photo: libheif and the video decoders it brings (libde265, dav1d, libaom, x265) are then not
// loaded while the wizard starts, nor by a build of ready GIF and BMP files.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <string>

namespace tornavela::media {

struct HeifPicture
{
    // The primary picture, turned and mirrored as the file says, fitted within the size asked
    // for (never enlarged); null when it could not be read.
    QImage image;
    QSize shown;         // the whole picture's size, turned
    std::string failure; // why it could not be read, to follow "No se puede usar la imagen «x»: "
    // Larger than withinPictureBound takes (shown is its size, when the file said it): refused
    // before it was decoded.
    bool tooLarge = false;
};

HeifPicture decodeHeif(const QByteArray &bytes, QSize within);

struct HeifModule
{
    HeifPicture (*decode)(const QByteArray &bytes, QSize within);
};

using HeifModuleEntry = const HeifModule *(*)();
inline constexpr const char *HeifModuleName = "tornavela-media-heif";
inline constexpr const char *HeifModuleEntrySymbol = "tornavela_media_heif_module";

} // namespace tornavela::media
