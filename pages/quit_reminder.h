#pragma once

#include "app/page.h"

namespace tornavela {

class PathLabel;

// The quit reminder, shown when the user stops after the destination folder was decided:
// it names the folder and offers to show it in the file manager for deleting by hand.
class QuitReminder : public Page
{
    Q_OBJECT
public:
    explicit QuitReminder(Wizard &wizard);

    void load() override;

private:
    void deleteFolder();

    PathLabel *const folderLabel_;
};

} // namespace tornavela
