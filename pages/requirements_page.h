#pragma once

#include "app/page.h"

class QLabel;

namespace tornavela {

// The requirements page: what to prepare for the chosen number of names, with a link to
// the format help.
class RequirementsPage : public Page
{
    Q_OBJECT
public:
    explicit RequirementsPage(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();

    void load() override;

private:
    void makeInfoLink();
    void makeSamplesFolder();
};

} // namespace tornavela
