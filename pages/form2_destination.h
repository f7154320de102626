#pragma once

#include "app/page.h"

class QLineEdit;

namespace tornavela {

// The folder proposed for every package: the home folder + "Tornavela" ("C:\Tornavela"
// on Windows), in native form. Numbered variants append "01" ... "99", "00".
QString defaultDestinationFolder();

// The destination folder page: proposes the default folder, opens the folder picker, and
// on forward numbers and creates the default folder when it is the one chosen.
class Form2 : public Page
{
    Q_OBJECT
public:
    explicit Form2(Wizard &wizard);

    void load() override;
    // Written by the folder picker when it closes; the box only ever shows the destination.
    void setFolderBox(const QString &text);

private:
    void keepBoxOnDestination();
    void openPicker();
    void forward();
    bool settleDefaultFolder();
    QString destination() const;
    void setDestination(const QString &folder);

    QLineEdit *const text3_;
};

} // namespace tornavela
