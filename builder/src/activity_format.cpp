#include "activity_format.h"

#include "encoding.h"

#include <initializer_list>

namespace tornavela {
namespace {

constexpr std::string_view LineEnd = "\r\n";

std::string EncodeLines(std::initializer_list<std::string_view> lines)
{
    std::string out;
    for (const std::string_view line : lines) {
        AppendWindows1252(out, line);
        out += LineEnd;
    }
    return out;
}

void AppendLine(std::string &out, std::string_view utf8)
{
    AppendWindows1252(out, utf8);
    out += LineEnd;
}

constexpr std::string_view FontLine = "36,14,0,0,400,0,0,0,0,3,2,1,34,Arial";

} // namespace

ActivityFormat::ActivityFormat()
    : styleBlock_(EncodeLines({"‡", FontLine, "80FFFF,000000,000000,0", FontLine,
                               "FFFFFF,000000,80FFFF,0", FontLine, "80FFFF,000000,000000,0",
                               "0,0,0,1,C0C0C0,C0C0C0,0,-1,0,0,0", ""})),
      frameBlockEnd_(EncodeLines({"0", "", "", "0", "", ""})),
      presentationTail_(EncodeLines({"1", "1", "0", "0"})),
      explorationTailStart_(EncodeLines({"1", "1", "0", "1"})),
      perNameTailMiddle_(EncodeLines({"1", "1", "nombrtxt.txt", "1", "1", "2"})),
      matchingTail_(EncodeLines({"1", "1", "1", "nombrtxt.txt", "0"}))
{}

std::string ActivityFormat::Assemble(const ActivityValues &values) const
{
    std::string out;
    out.reserve(512);
    AppendLine(out, "120");
    AppendLine(out, values.title);
    out += styleBlock_;
    AppendLine(out, values.firstMessage);
    AppendLine(out, values.secondMessage);
    AppendLine(out, values.frame);
    AppendLine(out, values.firstSize);
    AppendLine(out, values.secondSize);
    out += frameBlockEnd_;
    AppendLine(out, std::to_string(static_cast<int>(values.kind)));
    const GridShape grid =
        values.kind == ActivityKind::Presentation ? GridShape{1, 1} : values.grid;
    AppendLine(out, std::to_string(grid.first));
    AppendLine(out, std::to_string(grid.second));
    AppendLine(out, values.firstContent);
    AppendLine(out, values.secondContent);
    AppendTail(out, values);
    return out;
}

void ActivityFormat::AppendTail(std::string &out, const ActivityValues &values) const
{
    switch (values.kind) {
    case ActivityKind::Presentation:
        out += presentationTail_;
        return;
    case ActivityKind::Matching:
        out += matchingTail_;
        return;
    case ActivityKind::Exploration:
        out += explorationTailStart_;
        AppendLine(out, std::to_string(values.grid.first));
        AppendLine(out, std::to_string(values.grid.second));
        break;
    case ActivityKind::PerName:
        AppendLine(out, values.perNameTailStart);
        out += perNameTailMiddle_;
        break;
    }
    for (const std::string &line : values.listLines)
        AppendLine(out, line);
}

} // namespace tornavela
