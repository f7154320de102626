#include "activity_format.h"

#include "encoding.h"

#include <initializer_list>

namespace tornavela {
namespace {

constexpr std::string_view LineEnd = "\r\n";

std::string encodeLines(std::initializer_list<std::string_view> lines)
{
    std::string out;
    for (const std::string_view line : lines) {
        appendWindows1252(out, line);
        out += LineEnd;
    }
    return out;
}

void appendLine(std::string &out, std::string_view utf8)
{
    appendWindows1252(out, utf8);
    out += LineEnd;
}

constexpr std::string_view FontLine = "36,14,0,0,400,0,0,0,0,3,2,1,34,Arial";

} // namespace

ActivityFormat::ActivityFormat()
    : styleBlock_(encodeLines({"‡", FontLine, "80FFFF,000000,000000,0", FontLine,
                               "FFFFFF,000000,80FFFF,0", FontLine, "80FFFF,000000,000000,0",
                               "0,0,0,1,C0C0C0,C0C0C0,0,-1,0,0,0", ""})),
      frameBlockEnd_(encodeLines({"0", "", "", "0", "", ""})),
      presentationTail_(encodeLines({"1", "1", "0", "0"})),
      explorationTailStart_(encodeLines({"1", "1", "0", "1"})),
      perNameTailMiddle_(encodeLines({"1", "1", "nombrtxt.txt", "1", "1", "2"})),
      matchingTail_(encodeLines({"1", "1", "1", "nombrtxt.txt", "0"}))
{}

std::string ActivityFormat::assemble(const ActivityValues &values) const
{
    std::string out;
    out.reserve(512);
    appendLine(out, "120");
    appendLine(out, values.title);
    out += styleBlock_;
    appendLine(out, values.firstMessage);
    appendLine(out, values.secondMessage);
    appendLine(out, values.frame);
    appendLine(out, values.firstSize);
    appendLine(out, values.secondSize);
    out += frameBlockEnd_;
    appendLine(out, std::to_string(static_cast<int>(values.kind)));
    const GridShape grid =
        values.kind == ActivityKind::Presentation ? GridShape{1, 1} : values.grid;
    appendLine(out, std::to_string(grid.first));
    appendLine(out, std::to_string(grid.second));
    appendLine(out, values.firstContent);
    appendLine(out, values.secondContent);
    appendTail(out, values);
    return out;
}

void ActivityFormat::appendTail(std::string &out, const ActivityValues &values) const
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
        appendLine(out, std::to_string(values.grid.first));
        appendLine(out, std::to_string(values.grid.second));
        break;
    case ActivityKind::PerName:
        appendLine(out, values.perNameTailStart);
        out += perNameTailMiddle_;
        break;
    }
    for (const std::string &line : values.listLines)
        appendLine(out, line);
}

} // namespace tornavela
