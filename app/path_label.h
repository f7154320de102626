#pragma once

#include <QLabel>
#include <QString>

class QFont;

namespace tornavela {

// Shows a path, read-only, without a text cursor. A path too long for the place drops
// folders from its middle ("…") so that its start and its last name, the package or the
// folder the teacher looks for, stay in sight; the whole path is the tooltip and what a
// screen reader reads. A label that wraps breaks the path after its separators.
class PathLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PathLabel(QWidget *parent);

    QString path() const { return path_; }
    void setPath(const QString &path);

    // Lines the label may fill: 1 unless it wraps, then as many as its height holds.
    int lines() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    QString path_;
};

// The form of a path shown in width × lines: the whole path where it fits, else the path with
// folders dropped from its middle, else "…" and the last name, else the last name cut in its
// middle. With several lines, a break may follow each separator.
QString fittedPath(const QString &path, const QFont &font, int width, int lines);

} // namespace tornavela
