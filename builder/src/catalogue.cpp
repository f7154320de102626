#include "catalogue.h"

namespace tornavela {
namespace {

ActivityValues presentation(std::string_view countWord)
{
    ActivityValues values;
    values.title = "Presentación";
    values.firstMessage = "Conoce " + std::string(countWord) + " nombres";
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

ActivityValues exploreNamesOfThings(GridShape grid, int count)
{
    ActivityValues values = exploration(grid, count);
    values.title = "Investiga el nombre de las cosas";
    values.firstMessage = "PULSAMÉ Y SABRÁS MI NOMBRE";
    values.firstSize = "148;148";
    values.secondSize = "84;84";
    values.secondContent = "sonitxt.txt";
    return values;
}

ActivityValues exploreWrittenNames(GridShape grid, int count)
{
    ActivityValues values = exploration(grid, count);
    values.title = "Investiga el nombre escrito de las cosas";
    values.firstMessage = "PÚLSAME Y LEERÁS MI NOMBRE";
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

ActivityValues pointAtWhatIsHeard(GridShape grid, int count, int name, std::string_view sound)
{
    ActivityValues values = perName(grid, count, name);
    values.title = "Señala lo que oyes";
    values.firstMessage = "PULSA{" + std::string(sound) + "}";
    values.firstContent = "imagtxt.txt";
    values.perNameTailStart = "0";
    return values;
}

ActivityValues pointAtWhatIsWritten(GridShape grid, int count, int name, std::string_view text)
{
    ActivityValues values = perName(grid, count, name);
    values.title = "Señala los objetos que aparecen escritos";
    values.firstMessage = "PULSA    " + std::string(text);
    values.firstContent = "imasotxt.txt";
    values.perNameTailStart = "1";
    return values;
}

ActivityValues matching(GridShape grid)
{
    ActivityValues values;
    values.firstMessage = "RELACIONA";
    values.frame = "2963";
    values.firstSize = "148;148";
    values.kind = ActivityKind::Matching;
    values.grid = grid;
    values.firstContent = "imagtxt.txt";
    return values;
}

ActivityValues matchNamesWithPictures(GridShape grid)
{
    ActivityValues values = matching(grid);
    values.title = "Relaciona nombres con imágenes";
    values.secondMessage = "¡BIEN!{Bien3.wav}";
    values.secondSize = "84;50";
    values.secondContent = "sonitxt.txt";
    return values;
}

ActivityValues matchWrittenNameWithDrawing(GridShape grid)
{
    ActivityValues values = matching(grid);
    values.title = "Relaciona el nombre escrito con el dibujo";
    values.secondMessage = "ESTUPENDO{Estupend.wav}";
    values.secondSize = "84;45";
    values.secondContent = "nombrtxt.txt";
    return values;
}

ActivityValues farewell()
{
    ActivityValues values;
    values.title = "Despedida";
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

std::vector<PackageActivity> activityCatalogue(const NamesCountRow &row, const PackageLists &lists)
{
    const int count = row.count;
    const GridShape grid = row.grid;
    std::vector<PackageActivity> activities;
    activities.reserve(static_cast<std::size_t>(2 * count + 6));

    activities.push_back({"Presen.ass", presentation(row.word)});
    activities.push_back({"Acti1.ass", exploreNamesOfThings(grid, count)});
    for (int name = 1; name <= count; ++name) {
        const std::string &sound = lists.soundFiles[static_cast<std::size_t>(name - 1)];
        activities.push_back(
            {perNameFileName("Acti2", name), pointAtWhatIsHeard(grid, count, name, sound)});
    }
    activities.push_back({"Acti3.ass", matchNamesWithPictures(grid)});
    activities.push_back({"Acti4.ass", exploreWrittenNames(grid, count)});
    for (int name = 1; name <= count; ++name) {
        const std::string &text = lists.names[static_cast<std::size_t>(name - 1)];
        activities.push_back(
            {perNameFileName("Acti5", name), pointAtWhatIsWritten(grid, count, name, text)});
    }
    activities.push_back({"Acti6.ass", matchWrittenNameWithDrawing(grid)});
    activities.push_back({"Fin.ass", farewell()});
    return activities;
}

} // namespace tornavela
