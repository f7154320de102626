#include "catalogue.h"

#include "activity_texts.h"

namespace tornavela {
namespace {

ActivityValues presentation(const ActivityTexts &texts, std::string_view countWord)
{
    ActivityValues values;
    values.title = texts.presentationTitle;
    values.firstMessage = withCount(texts.presentationText, countWord);
    values.frame = "2946";
    values.firstSize = "148;148";
    values.secondSize = "84;84";
    values.kind = ActivityKind::Presentation;
    values.firstContent = "clipbrd.gif";
    return values;
}

ActivityValues exploration(GridShape grid, int count)
{
    ActivityValues values;
    values.frame = "2963";
    values.kind = ActivityKind::Exploration;
    values.grid = grid;
    values.firstContent = "imagtxt.txt";
    values.listLines = cellOrderList(count);
    return values;
}

ActivityValues exploreNamesOfThings(const ActivityTexts &texts, GridShape grid, int count)
{
    ActivityValues values = exploration(grid, count);
    values.title = texts.hearTitle;
    values.firstMessage = texts.hearCaption;
    values.firstSize = "148;148";
    values.secondSize = "84;84";
    values.secondContent = "sonitxt.txt";
    return values;
}

ActivityValues exploreWrittenNames(const ActivityTexts &texts, GridShape grid, int count)
{
    ActivityValues values = exploration(grid, count);
    values.title = texts.readTitle;
    values.firstMessage = texts.readCaption;
    values.firstSize = "148;120";
    values.secondSize = "84;84";
    values.secondContent = "nombrtxt.txt";
    return values;
}

ActivityValues perName(GridShape grid, int count, int name)
{
    ActivityValues values;
    values.frame = "2947";
    values.firstSize = "148;148";
    values.secondSize = "84;84";
    values.kind = ActivityKind::PerName;
    values.grid = grid;
    values.listLines = targetMarkerLines(name, count);
    return values;
}

ActivityValues pointAtWhatIsHeard(const ActivityTexts &texts, GridShape grid, int count, int name,
                                  std::string_view sound)
{
    ActivityValues values = perName(grid, count, name);
    values.title = texts.pointAtHeardTitle;
    values.firstMessage = std::string(texts.press) + "{" + std::string(sound) + "}";
    values.firstContent = "imagtxt.txt";
    values.perNameTailStart = "0";
    return values;
}

ActivityValues pointAtWhatIsWritten(const ActivityTexts &texts, GridShape grid, int count, int name,
                                    std::string_view text)
{
    ActivityValues values = perName(grid, count, name);
    values.title = texts.pointAtWrittenTitle;
    // The player lays the name out after the word: the blanks are its place, in every language.
    values.firstMessage = std::string(texts.press) + "    " + std::string(text);
    values.firstContent = "imasotxt.txt";
    values.perNameTailStart = "1";
    return values;
}

ActivityValues matching(const ActivityTexts &texts, GridShape grid)
{
    ActivityValues values;
    values.firstMessage = texts.match;
    values.frame = "2963";
    values.firstSize = "148;148";
    values.kind = ActivityKind::Matching;
    values.grid = grid;
    values.firstContent = "imagtxt.txt";
    return values;
}

// The praise sounds keep their names in every language: only their content speaks it.
ActivityValues matchNamesWithPictures(const ActivityTexts &texts, GridShape grid)
{
    ActivityValues values = matching(texts, grid);
    values.title = texts.matchPicturesTitle;
    values.secondMessage = std::string(texts.good) + "{Bien3.wav}";
    values.secondSize = "84;50";
    values.secondContent = "sonitxt.txt";
    return values;
}

ActivityValues matchWrittenNameWithDrawing(const ActivityTexts &texts, GridShape grid)
{
    ActivityValues values = matching(texts, grid);
    values.title = texts.matchDrawingTitle;
    values.secondMessage = std::string(texts.great) + "{Estupend.wav}";
    values.secondSize = "84;45";
    values.secondContent = "nombrtxt.txt";
    return values;
}

ActivityValues farewell(const ActivityTexts &texts)
{
    ActivityValues values;
    values.title = texts.farewellTitle;
    values.frame = "2946";
    values.firstSize = "148;148";
    values.secondSize = "84;84";
    values.kind = ActivityKind::Presentation;
    values.firstContent = "blkbrd.gif";
    return values;
}

std::string perNameFileName(std::string_view prefix, int name)
{
    return std::string(prefix) + perNameLetter(name) + ".ass";
}

} // namespace

std::vector<std::string> cellOrderList(int count)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int cell = 0; cell < count; ++cell)
        lines.push_back(std::to_string(cell));
    return lines;
}

std::vector<std::string> targetMarkerLines(int name, int count)
{
    // Built from chars: GCC 12 at -O3 reports a false overlap (-Wrestrict) when a
    // one-character string literal is assigned over another.
    std::vector<std::string> lines(static_cast<std::size_t>(count), std::string(1, '0'));
    lines[static_cast<std::size_t>(name - 1)].front() = '1';
    return lines;
}

char perNameLetter(int name)
{
    return static_cast<char>('a' + name - 1);
}

std::vector<PackageActivity> activityCatalogue(const NamesCountRow &row, const PackageLists &lists,
                                               ActivityLanguage language)
{
    const ActivityTexts &texts = activityTexts(language);
    const int count = row.count;
    const GridShape grid = row.grid;
    std::vector<PackageActivity> activities;
    activities.reserve(static_cast<std::size_t>(2 * count + 6));

    activities.push_back({"Presen.ass", presentation(texts, countWord(texts, row))});
    activities.push_back({"Acti1.ass", exploreNamesOfThings(texts, grid, count)});
    for (int name = 1; name <= count; ++name) {
        const std::string &sound = lists.soundFiles[static_cast<std::size_t>(name - 1)];
        activities.push_back(
            {perNameFileName("Acti2", name), pointAtWhatIsHeard(texts, grid, count, name, sound)});
    }
    activities.push_back({"Acti3.ass", matchNamesWithPictures(texts, grid)});
    activities.push_back({"Acti4.ass", exploreWrittenNames(texts, grid, count)});
    for (int name = 1; name <= count; ++name) {
        const std::string &text = lists.names[static_cast<std::size_t>(name - 1)];
        activities.push_back(
            {perNameFileName("Acti5", name), pointAtWhatIsWritten(texts, grid, count, name, text)});
    }
    activities.push_back({"Acti6.ass", matchWrittenNameWithDrawing(texts, grid)});
    activities.push_back({"Fin.ass", farewell(texts)});
    return activities;
}

} // namespace tornavela
