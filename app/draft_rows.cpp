#include "app/draft_rows.h"

#include <algorithm>
#include <QCoreApplication>
#include <utility>

namespace tornavela {

namespace {

// Sorted, without repeats, each a row that exists.
QList<int> validRows(const DraftRows &rows, const QList<int> &which)
{
    QList<int> sorted;
    for (const int row : which)
        if (row >= 0 && row < rows.size() && !sorted.contains(row))
            sorted << row;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

bool hasCell(const DraftRow &row, RowColumn column)
{
    switch (column) {
    case RowColumn::Picture:
        return !row.picture.isEmpty();
    case RowColumn::Sound:
        return !row.sound.isEmpty();
    case RowColumn::Name:
        return !row.name.isEmpty();
    }
    return false;
}

// Puts each value into the next row lacking the column, appending rows when none is left.
template <typename Value, typename Set>
QList<int> fillGaps(DraftRows &rows, RowColumn column, const QList<Value> &values, Set set)
{
    QList<int> filled;
    int row = 0;
    for (const Value &value : values) {
        while (row < rows.size() && hasCell(rows[row], column))
            ++row;
        if (row == rows.size())
            rows.append(DraftRow{});
        set(rows[row], value);
        filled << row++;
    }
    return filled;
}

} // namespace

QList<int> addMedia(DraftRows &rows, RowColumn column, const QList<DraftMedia> &media)
{
    return fillGaps(rows, column, media, [column](DraftRow &row, const DraftMedia &value) {
        (column == RowColumn::Sound ? row.sound : row.picture) = value;
    });
}

QList<int> addNames(DraftRows &rows, const QStringList &names)
{
    return fillGaps(rows, RowColumn::Name, names,
                    [](DraftRow &row, const QString &name) { row.name = name; });
}

QList<DraftMedia> clearCells(DraftRows &rows, RowColumn column, const QList<int> &which)
{
    QList<DraftMedia> taken;
    for (const int index : validRows(rows, which)) {
        DraftRow &row = rows[index];
        switch (column) {
        case RowColumn::Picture:
            if (!row.picture.isEmpty())
                taken << std::exchange(row.picture, {});
            break;
        case RowColumn::Sound:
            if (!row.sound.isEmpty())
                taken << std::exchange(row.sound, {});
            break;
        case RowColumn::Name:
            row.name.clear();
            break;
        }
    }
    return taken;
}

DraftRows removeRows(DraftRows &rows, const QList<int> &which)
{
    const QList<int> sorted = validRows(rows, which);
    DraftRows removed;
    for (auto index = sorted.crbegin(); index != sorted.crend(); ++index)
        removed.prepend(rows.takeAt(*index));
    return removed;
}

QList<int> moveRows(DraftRows &rows, const QList<int> &which, int step)
{
    const QList<int> sorted = validRows(rows, which);
    if (sorted.isEmpty() || (step != -1 && step != 1))
        return sorted;
    if ((step < 0 && sorted.first() == 0) || (step > 0 && sorted.last() == rows.size() - 1))
        return sorted;
    // Each row takes the place of its neighbour, which moves past the whole group.
    return moveRowsTo(rows, sorted, step < 0 ? sorted.first() - 1 : sorted.last() + 2);
}

QList<int> moveRowsTo(DraftRows &rows, const QList<int> &which, int before)
{
    const QList<int> sorted = validRows(rows, which);
    before = std::clamp(before, 0, static_cast<int>(rows.size()));
    const int above = static_cast<int>(
        std::count_if(sorted.cbegin(), sorted.cend(), [before](int row) { return row < before; }));
    const DraftRows moving = removeRows(rows, sorted);
    const int at = before - above;
    QList<int> placed;
    for (int k = 0; k < moving.size(); ++k) {
        rows.insert(at + k, moving[k]);
        placed << at + k;
    }
    return placed;
}

void completeRowsFirst(DraftRows &rows)
{
    std::stable_partition(rows.begin(), rows.end(),
                          [](const DraftRow &row) { return row.isComplete(); });
}

int completeRowCount(const DraftRows &rows)
{
    return static_cast<int>(std::count_if(rows.cbegin(), rows.cend(),
                                          [](const DraftRow &row) { return row.isComplete(); }));
}

QString whatIsMissing(const DraftRow &row)
{
    const bool picture = row.picture.isEmpty();
    const bool sound = row.sound.isEmpty();
    const bool name = row.name.isEmpty();
    // Each case one whole text, for the languages whose "is missing" changes with what lacks.
    if (picture && sound && name)
        //: What a row of pictures, sounds and names lacks, after "Fila 3: ".
        return QCoreApplication::translate("tornavela::DraftRow", "está vacía");
    if (picture && sound)
        return QCoreApplication::translate("tornavela::DraftRow", "faltan la imagen y el sonido");
    if (picture && name)
        return QCoreApplication::translate("tornavela::DraftRow", "faltan la imagen y el nombre");
    if (sound && name)
        return QCoreApplication::translate("tornavela::DraftRow", "faltan el sonido y el nombre");
    if (picture)
        return QCoreApplication::translate("tornavela::DraftRow", "falta la imagen");
    if (sound)
        return QCoreApplication::translate("tornavela::DraftRow", "falta el sonido");
    if (name)
        return QCoreApplication::translate("tornavela::DraftRow", "falta el nombre");
    return {};
}

} // namespace tornavela
