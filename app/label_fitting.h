#pragma once

#include "app/layout.h"

#include <QString>

class QColor;
class QFontMetrics;
class QFrame;
class QLabel;
class QWidget;

namespace tornavela {

// The page tables place text as measured in the pages' own typeface; the stand-in used
// where it is missing sets text wider. These keep such text whole and readable.

// Grows a one-line label to the right until its whole text fits.
void widenToText(QLabel *label);

// Lays the word label of a title exactly over the run of blanks in the title's caption,
// so the title reads "Conoce <word> nombres" whatever the typeface.
void placeInTitleGap(QLabel *word, const QLabel *title);

// The caption of the title "Conoce <word> nombres", with the gap the word is laid over.
QString countTitleCaption();

// Builds such a title from its two overlapping labels, both centred, the word over the
// gap; the word label's text is the page's to set.
void makeCountTitle(QWidget *page, const LabelSpec &caption, const LabelSpec &word);

// The same title, highlighted, in its place at the top of the requirements and format-help
// pages, at the places of their tables.
void makeTopCountTitle(QWidget *page, const ControlPlace &title, const ControlPlace &word);

// Lengthens the run of blanks in a one-line stretch of a label's text until the words after
// it start at x or further right (x in the label's parent), so that the labels laid over the
// run keep clear of those words in any typeface.
void lengthenGap(QLabel *label, int x);

// Joins words with runs of blanks (one at least) so that each word after the first has its
// middle as near as blanks allow to its place, in pixels from the start of the text: a row of
// examples that stands over columns in any typeface.
QString spacedToCentres(const QStringList &words, const QList<int> &centres,
                        const QFontMetrics &metrics);

// Draws a rule under words of a label, just below their baseline, from the start of the first
// letter to the end of the last, on every line the words run over, as the label lays them out
// in whatever typeface it got. The rules are named name, name + "b", ... Nothing is drawn
// when the label does not hold the words.
QList<QFrame *> underlineWords(QWidget *page, const QLabel *label, const QString &words,
                               const QString &name, const QColor &colour);

} // namespace tornavela
