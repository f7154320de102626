#pragma once

#include "app/page.h"

class QComboBox;

namespace tornavela {

// The names-count page: the teacher picks how many names the package works on and the
// language its activities speak, and the forward step stores them for every later page and
// the builder.
class NamesCountPage : public Page
{
    Q_OBJECT
public:
    explicit NamesCountPage(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();

    void load() override;

private:
    void forward();

    QComboBox *const countList_;
    QComboBox *const languageList_;
};

} // namespace tornavela
