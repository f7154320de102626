#pragma once

#include "app/page.h"

class QLabel;

namespace tornavela {

class PathLabel;

// Says where the package index was written and offers to open it.
class CompletionPage : public Page
{
    Q_OBJECT
public:
    explicit CompletionPage(Wizard &wizard);

    void load() override;

private:
    void openAndEnd();
    void offerToShow(const QString &indexPath);
    void checkBuiltPackage(const QString &indexPath);

    QLabel *const name_;
    PathLabel *const path_;
};

} // namespace tornavela
