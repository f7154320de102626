#pragma once

#include "app/page.h"

class QLabel;
class QLineEdit;

namespace tornavela {

// Says where the package index was written and offers to open it.
class Form7 : public Page
{
    Q_OBJECT
public:
    explicit Form7(Wizard &wizard);

    void load() override;

private:
    QString indexPath() const;
    void openAndEnd();

    QLabel *const name_;
    QLineEdit *const path_;
};

} // namespace tornavela
