#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <QSize>

namespace tornavela::media {

// The largest picture taken, in pixels and on either side. The player shows at most 148 x 84,
// so nothing beyond an ordinary phone photo has anything more to give: phones save 12 to 24
// megapixels (4032 x 3024, 5712 x 4284) unless set to their largest size. The bound is what
// keeps memory in check: a HEIC or AVIF is decoded whole (libheif cannot decode at a smaller
// scale), at up to 7 bytes a pixel while it is (the AV1 decoder's frames, the colour planes),
// so that 32 megapixels stay under 300 MB for the whole program; pictures with transparency
// have a lower bound of their own (heif_intake.cpp). Refused before anything is decoded, for
// every kind of picture alike.
inline constexpr std::int64_t MaxPicturePixels = 32'000'000;
inline constexpr int MaxPictureSide = 6000;

inline bool withinPictureBound(QSize size)
{
    return size.width() <= MaxPictureSide && size.height() <= MaxPictureSide &&
           std::int64_t(size.width()) * size.height() <= MaxPicturePixels;
}

// The largest size within the frame with the picture's proportions; a picture that fits
// already keeps its size.
inline QSize fitWithin(QSize size, QSize frame)
{
    if (size.width() <= frame.width() && size.height() <= frame.height())
        return size;
    const double scale =
        std::min(double(frame.width()) / size.width(), double(frame.height()) / size.height());
    const auto side = [scale](int length, int limit) {
        return std::clamp(static_cast<int>(std::lround(length * scale)), 1, limit);
    };
    return {side(size.width(), frame.width()), side(size.height(), frame.height())};
}

} // namespace tornavela::media
