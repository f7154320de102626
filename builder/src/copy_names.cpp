#include "copy_names.h"

#include "catalogue.h"
#include "encoding.h"
#include "file_ops.h"
#include "package_checks.h"
#include "package_folder.h"
#include "package_index.h"
#include "tornavela/utf8_path.h"
#include "unicode_text.h"
#include "windows_names.h"

#include <array>
#include <cstring>
#include <optional>

namespace tornavela {
namespace fs = std::filesystem;
namespace {

// Reads both in step; equal sizes are checked first, so most different files cost nothing.
class ChunkReader
{
public:
    explicit ChunkReader(const IncomingFile &file)
        : bytes_(file.bytes ? &*file.bytes : nullptr), path_(file.source)
    {
        if (!bytes_) {
            std::error_code error;
            file_ = openForReading(file.source, error);
        }
    }
    bool readable() const { return bytes_ || file_; }
    // Files of several gigabytes too: std::ftell's long is 32 bits on Windows.
    std::optional<std::uintmax_t> size() const
    {
        if (bytes_)
            return bytes_->size();
        std::error_code error;
        const std::uintmax_t size = fs::file_size(path_, error);
        return error ? std::nullopt : std::optional<std::uintmax_t>(size);
    }
    std::string_view next(std::array<char, 64 * 1024> &buffer)
    {
        if (bytes_) {
            const std::string_view rest = std::string_view(*bytes_).substr(offset_);
            const std::string_view chunk = rest.substr(0, buffer.size());
            offset_ += chunk.size();
            return chunk;
        }
        const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file_.get());
        return {buffer.data(), read};
    }

private:
    const std::string *bytes_;
    fs::path path_;
    FileHandle file_;
    std::size_t offset_ = 0;
};

IncomingFile fileAt(const fs::path &path)
{
    return {.source = path, .wantedName = {}, .bytes = std::nullopt};
}

} // namespace

bool isPackageFileName(std::string_view name, std::string_view indexName)
{
    static const std::set<std::string> fixed = [] {
        std::set<std::string> keys;
        // Every file a package of the largest size writes, whatever its entries.
        const NamesCountRow &largest = NamesCountTable.back();
        const std::vector<std::string> entries(static_cast<std::size_t>(largest.count), "x");
        const PackageLists lists{entries, entries, entries};
        for (const PackageActivity &activity :
             activityCatalogue(largest, lists, ActivityLanguage::Spanish))
            keys.insert(caseFoldedKey(activity.fileName));
        for (const WordList &list : wordLists(lists, largest.count))
            keys.insert(caseFoldedKey(list.fileName));
        for (const char *name : StockFiles)
            keys.insert(caseFoldedKey(name));
        keys.insert(caseFoldedKey(LockFileName));
        keys.insert(caseFoldedKey(JournalFileName));
        return keys;
    }();
    const std::string key = caseFoldedKey(name);
    return fixed.contains(key) || key == caseFoldedKey(indexName) || isTemporaryName(name);
}

std::string safeFileName(std::string_view wanted)
{
    const std::string composed = composedUtf8(wanted).value_or(std::string(wanted));
    // The lists are Windows-1252 text: a letter beyond it gets "_" too. Bytes that are not
    // UTF-8 stay, for the checks to refuse naming them.
    std::string name;
    for (std::size_t offset = 0; offset < composed.size();) {
        const auto decoded = decodeUtf8At(composed, offset);
        const std::size_t length = decoded ? decoded->length : 1;
        if (decoded && !windows1252Byte(decoded->codePoint))
            name += '_';
        else
            name.append(composed, offset, length);
        offset += length;
    }
    for (char &c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F ||
            WindowsForbiddenCharacters.find(c) != std::string_view::npos ||
            ListBraces.find(c) != std::string_view::npos)
            c = '_';
    }
    for (auto at = name.rbegin(); at != name.rend() && (*at == '.' || *at == ' '); ++at)
        *at = '_';
    if (name.starts_with('.'))
        name.front() = '_';
    if (hasIndexEnding(name))
        name[name.size() - 4] = '_';
    if (isReservedDeviceName(name))
        name.insert(deviceStem(name).size(), "_");
    return name;
}

bool sameContent(const IncomingFile &first, const IncomingFile &second)
{
    if (!first.bytes && !second.bytes) {
        std::error_code error;
        if (fs::equivalent(first.source, second.source, error) && !error)
            return true;
    }
    ChunkReader a(first);
    ChunkReader b(second);
    if (!a.readable() || !b.readable() || !a.size() || a.size() != b.size())
        return false;
    std::array<char, 64 * 1024> bufferA;
    std::array<char, 64 * 1024> bufferB;
    for (;;) {
        const std::string_view chunkA = a.next(bufferA);
        const std::string_view chunkB = b.next(bufferB);
        if (chunkA != chunkB)
            return false;
        if (chunkA.empty())
            return true;
    }
}

bool sameContent(const fs::path &first, const fs::path &second)
{
    return sameContent(fileAt(first), fileAt(second));
}

CopyNamer::CopyNamer(const fs::path &folder, std::string_view indexName)
    : folder_(folder), indexName_(indexName)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        folderNames_[caseFoldedKey(pathToUtf8(entry->path().filename()))].push_back(
            pathToUtf8(entry->path().filename()));
}

std::string CopyNamer::wantedName(const IncomingFile &file)
{
    return file.wantedName.empty() ? pathToUtf8(file.source.filename()) : file.wantedName;
}

CopyNamer::Placement CopyNamer::place(const IncomingFile &file)
{
    const std::string safe = safeFileName(wantedName(file));
    const std::size_t dot = safe.rfind('.');
    const std::string stem = dot == 0 || dot == safe.npos ? safe : safe.substr(0, dot);
    const std::string extension = safe.substr(stem.size());

    for (int number = 1; number < 1000; ++number) {
        const std::string candidate =
            number == 1 ? safe : stem + "-" + std::to_string(number) + extension;
        const std::string key = caseFoldedKey(candidate);
        if (isPackageFileName(candidate, indexName_))
            continue;
        if (const auto claim = claims_.find(key); claim != claims_.end()) {
            // The same file picked twice is one copy.
            if (sameContent(file, *claim->second.file))
                return {claim->second.name, false};
            continue;
        }
        const auto onDisk = folderNames_.find(key);
        if (onDisk == folderNames_.end()) {
            claims_[key] = {candidate, &file};
            return {candidate, true};
        }
        for (const std::string &name : onDisk->second) {
            const fs::path existing = folder_ / pathFromUtf8(name);
            std::error_code error;
            if (fs::is_regular_file(fs::symlink_status(existing, error)) &&
                sameContent(file, fileAt(existing))) {
                claims_[key] = {name, &file};
                return {name, false};
            }
        }
    }
    throw BuildError("No queda ningún nombre libre para la copia de «" + safe + "».");
}

} // namespace tornavela
