#include "content_kind.h"
#include "tornavela/media_intake.h"
#include "tornavela/utf8_path.h"

#include <algorithm>

namespace tornavela {
namespace {

bool listed(const std::vector<std::string> &extensions, const std::string &extension)
{
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

} // namespace

std::optional<IntakeKind> intakeKindOf(const std::filesystem::path &file)
{
    using media::ContentKind;
    switch (media::sniffFile(file)) {
    case ContentKind::Picture:
    case ContentKind::HeifPicture:
        return IntakeKind::Picture;
    case ContentKind::Sound:
    case ContentKind::Video:
        return IntakeKind::Sound;
    case ContentKind::Unknown:
        break;
    case ContentKind::Pdf:
    case ContentKind::Document:
    case ContentKind::Archive:
    case ContentKind::WebPage:
    case ContentKind::Text:
    case ContentKind::Program:
        return std::nullopt;
    }
    // Formats without a signature of their own (raw AAC, some MPEG audio): the name is all
    // there is to go by, and the intake judges the bytes.
    std::string extension = pathToUtf8(file.extension());
    if (extension.size() < 2)
        return std::nullopt;
    extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    if (listed(pictureExtensions(), extension))
        return IntakeKind::Picture;
    if (listed(soundExtensions(), extension))
        return IntakeKind::Sound;
    return std::nullopt;
}

} // namespace tornavela
