#pragma once

#include "tornavela/names_count.h"

#include <string>
#include <vector>

namespace tornavela {

// The player tells the activities apart by these numbers, written on line 23.
enum class ActivityKind
{
    Matching = 0,     // Acti3, Acti6
    Exploration = 2,  // Acti1, Acti4
    Presentation = 3, // Presen, Fin
    PerName = 4,      // Acti2x, Acti5x
};

// Everything that differs between activity files. Texts are UTF-8.
struct ActivityValues
{
    std::string title;
    std::string firstMessage;
    std::string secondMessage;
    std::string frame;
    std::string firstSize;
    std::string secondSize;
    ActivityKind kind = ActivityKind::Presentation;
    GridShape grid{1, 1}; // not written for Presentation, which always has "1", "1"
    std::string firstContent;
    std::string secondContent;
    std::string perNameTailStart;       // PerName only: "0" or "1"
    std::vector<std::string> listLines; // Exploration: cell order; PerName: target markers
};

// Lays out activity files. The blocks that are the same in every file are encoded once, when
// the format is made, and copied into each file.
class ActivityFormat
{
public:
    ActivityFormat();

    // The whole file in Windows-1252, every line ending in CR LF, the last one included.
    std::string assemble(const ActivityValues &values) const;

private:
    void appendTail(std::string &out, const ActivityValues &values) const;

    std::string styleBlock_;    // lines 3 to 11
    std::string frameBlockEnd_; // lines 17 to 22
    std::string presentationTail_;
    std::string explorationTailStart_;
    std::string perNameTailMiddle_;
    std::string matchingTail_;
};

} // namespace tornavela
