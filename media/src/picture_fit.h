#pragma once

#include <algorithm>
#include <cmath>
#include <QSize>

namespace tornavela::media {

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
