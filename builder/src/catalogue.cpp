#include "catalogue.h"

namespace tornavela {
namespace {

ActivityValues Presentation(std::string_view countWord)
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

ActivityValues Exploration(GridShape grid, int count)
{
    ActivityValues values;
    values.frame = "2963";
    values.kind = ActivityKind::Exploration;
    values.grid = grid;
    values.firstContent = "imagtxt.txt";
    values.listLines = CellOrderList(count);
    return values;
}

ActivityValues ExploreNamesOfThings(GridShape grid, int count)
{
    ActivityValues values = Exploration(grid, count);
    values.title = "Investiga el nombre de las cosas";
    values.firstMessage = "PULSAMÉ Y SABRÁS MI NOMBRE";
    values.firstSize = "148;148";
    values.secondSize = "84;84";
    values.secondContent = "sonitxt.txt";
    return values;
}

ActivityValues ExploreWrittenNames(GridShape grid, int count)
{
    ActivityValues values = Exploration(grid, count);
    values.title = "Investiga el nombre escrito de las cosas";
    values.firstMessage = "PÚLSAME Y LEERÁS MI NOMBRE";
    values.firstSize = "148;120";
    values.secondSize = "84;84";
    values.secondContent = "nombrtxt.txt";
    return values;
}

ActivityValues PerName(GridShape grid, int count, int name)
{
    ActivityValues values;
    values.frame = "2947";
    values.firstSize = "148;148";
    values.secondSize = "84;84";
    values.kind = ActivityKind::PerName;
    values.grid = grid;
    values.listLines = TargetMarkerLines(name, count);
    return values;
}

ActivityValues PointAtWhatIsHeard(GridShape grid, int count, int name, std::string_view sound)
{
    ActivityValues values = PerName(grid, count, name);
    values.title = "Señala lo que oyes";
    values.firstMessage = "PULSA{" + std::string(sound) + "}";
    values.firstContent = "imagtxt.txt";
    values.perNameTailStart = "0";
    return values;
}

ActivityValues PointAtWhatIsWritten(GridShape grid, int count, int name, std::string_view text)
{
    ActivityValues values = PerName(grid, count, name);
    values.title = "Señala los objetos que aparecen escritos";
    values.firstMessage = "PULSA    " + std::string(text);
    values.firstContent = "imasotxt.txt";
    values.perNameTailStart = "1";
    return values;
}

ActivityValues Matching(GridShape grid)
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

ActivityValues MatchNamesWithPictures(GridShape grid)
{
    ActivityValues values = Matching(grid);
    values.title = "Relaciona nombres con imágenes";
    values.secondMessage = "¡BIEN!{Bien3.wav}";
    values.secondSize = "84;50";
    values.secondContent = "sonitxt.txt";
    return values;
}

ActivityValues MatchWrittenNameWithDrawing(GridShape grid)
{
    ActivityValues values = Matching(grid);
    values.title = "Relaciona el nombre escrito con el dibujo";
    values.secondMessage = "ESTUPENDO{Estupend.wav}";
    values.secondSize = "84;45";
    values.secondContent = "nombrtxt.txt";
    return values;
}

ActivityValues Farewell()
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

std::string PerNameFileName(std::string_view prefix, int name)
{
    return std::string(prefix) + PerNameLetter(name) + ".ass";
}

} // namespace

std::vector<std::string> CellOrderList(int count)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int cell = 0; cell < count; ++cell)
        lines.push_back(std::to_string(cell));
    return lines;
}

std::vector<std::string> TargetMarkerLines(int name, int count)
{
    std::vector<std::string> lines(static_cast<std::size_t>(count), "0");
    lines[static_cast<std::size_t>(name - 1)] = "1";
    return lines;
}

char PerNameLetter(int name)
{
    return static_cast<char>('a' + name - 1);
}

std::vector<PackageActivity> ActivityCatalogue(const NamesCountRow &row, const PackageLists &lists)
{
    const int count = row.count;
    const GridShape grid = row.grid;
    std::vector<PackageActivity> activities;
    activities.reserve(static_cast<std::size_t>(2 * count + 6));

    activities.push_back({"Presen.ass", Presentation(row.word)});
    activities.push_back({"Acti1.ass", ExploreNamesOfThings(grid, count)});
    for (int name = 1; name <= count; ++name) {
        const std::string &sound = lists.SoundFiles[static_cast<std::size_t>(name - 1)];
        activities.push_back(
            {PerNameFileName("Acti2", name), PointAtWhatIsHeard(grid, count, name, sound)});
    }
    activities.push_back({"Acti3.ass", MatchNamesWithPictures(grid)});
    activities.push_back({"Acti4.ass", ExploreWrittenNames(grid, count)});
    for (int name = 1; name <= count; ++name) {
        const std::string &text = lists.NameTexts[static_cast<std::size_t>(name - 1)];
        activities.push_back(
            {PerNameFileName("Acti5", name), PointAtWhatIsWritten(grid, count, name, text)});
    }
    activities.push_back({"Acti6.ass", MatchWrittenNameWithDrawing(grid)});
    activities.push_back({"Fin.ass", Farewell()});
    return activities;
}

} // namespace tornavela
