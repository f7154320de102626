#pragma once

// What a file seems to be, told from its first bytes, for a refusal that helps: a teacher who
// picks a PDF, a zipped folder or a silent video as a picture or a sound gets told what she
// picked and what to do instead, whatever the file's name says.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace tornavela::media {

enum class ContentKind
{
    Unknown,
    Picture,     // JPEG, PNG, GIF, BMP, TIFF, WebP, ICO
    HeifPicture, // HEIC/HEIF and AVIF: an ISO media file holding a still picture
    Sound,       // an audio-only format or container
    Video,       // a container that usually holds moving pictures (MP4, MOV, WebM, AVI, 3GP ...)
    Pdf,
    Document, // a word processor's, spreadsheet's or presentation's file
    Archive,  // ZIP, RAR, 7z, gzip ...
    WebPage,
    Text,
    Program,
};

// How many first bytes sniffContent looks at.
inline constexpr std::size_t SniffLength = 4096;

ContentKind sniffContent(std::span<const unsigned char> head);
// The first SniffLength bytes of the file, or nothing when it cannot be opened.
std::optional<std::string> fileHead(const std::filesystem::path &file);
ContentKind sniffFile(const std::filesystem::path &file);

enum class WantedMedia
{
    Picture,
    Sound,
};

// One Spanish sentence saying what the file seems to be and what to give instead, naming the
// file; nothing when it may well be what is wanted (or nothing can be told).
std::optional<std::string> wrongKindRefusal(ContentKind kind, WantedMedia wanted,
                                            const std::filesystem::path &file);

// A video container holding no sound at all.
std::string silentVideoRefusal(const std::filesystem::path &file);

} // namespace tornavela::media
