#pragma once

#include "app/page.h"

class QLabel;

namespace tornavela {

class PathLabel;
class PressLabel;

// The quit reminder, shown when the user stops after the destination folder was decided. A
// folder the wizard made is offered for deleting; the teacher's own folder is named as hers.
class QuitReminder : public Page
{
    Q_OBJECT
public:
    explicit QuitReminder(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();

    void load() override;

private:
    void deleteFolder();

    PathLabel *const folderLabel_;
    QLabel *const intro_;
    QLabel *const draftKept_;
    PressLabel *deleteChoice_ = nullptr;
};

} // namespace tornavela
