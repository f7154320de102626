#pragma once

#include "app/layout.h"

#include <QString>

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

} // namespace tornavela
