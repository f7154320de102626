#pragma once

#include "app/page.h"

class QLabel;
class QLineEdit;

namespace tornavela {

// Says where the package index was written and offers to open it.
class CompletionPage : public Page
{
    Q_OBJECT
public:
    explicit CompletionPage(Wizard &wizard);

    void load() override;

private:
    void openAndEnd();

    QLabel *const name_;
    QLineEdit *const path_;
};

} // namespace tornavela
