/*
 * Writes and reads back the list a web version keeps of its own files: one heading line, one name
 * per line, the whole passed through sealedText. Reading undoes the seal with unsealedText and
 * accepts the list only if it is within the size limit, the heading matches exactly and every name
 * is a valid, distinct version file name.
 */
#include "version_list.h"

#include "file_ops.h"
#include "package_folder.h"
#include "tornavela/utf8_path.h"
#include "windows_names.h"

#include <set>

namespace tornavela {
namespace {

constexpr std::string_view ListHeading = "tornavela web 1";

} // namespace

bool isVersionFileName(std::string_view name)
{
    // Keeping out the list, lock, journal and temporary names means a list can never name the
    // writer's own files, so they are never replaced or removed as part of a version.
    return isBareFileName(name) && isValidUtf8(name) && name != VersionListName &&
           name != LockFileName && name != JournalFileName && !isTemporaryName(name);
}

std::string versionListText(const std::vector<std::string> &names)
{
    std::string text = std::string(ListHeading) + "\n";
    for (const std::string &name : names)
        text += name + "\n";
    return sealedText(std::move(text));
}

std::optional<std::vector<std::string>> parseVersionList(std::string_view text)
{
    if (text.size() > LargestVersionList)
        return std::nullopt;
    const std::optional<std::string_view> sealed = unsealedText(text);
    if (!sealed)
        return std::nullopt;
    const std::string_view body = *sealed;
    // The heading must be followed at once by a newline, so a body beginning "tornavela web 10" is
    // refused.
    if (!body.starts_with(ListHeading) || body.substr(ListHeading.size(), 1) != "\n")
        return std::nullopt;

    std::vector<std::string> names;
    std::set<std::string_view> seen;
    // Each line up to the next '\n' is one name.
    for (std::size_t start = ListHeading.size() + 1; start < body.size();) {
        const std::size_t end = body.find('\n', start);
        const std::string_view name = body.substr(start, end - start);
        // A repeated name fails the whole list rather than being skipped. The set holds views into
        // body, which outlives the loop.
        if (!isVersionFileName(name) || !seen.insert(name).second)
            return std::nullopt;
        names.emplace_back(name);
        start = end + 1;
    }
    return names;
}

} // namespace tornavela
