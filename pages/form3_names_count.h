#pragma once

#include "app/page.h"

class QComboBox;

namespace tornavela {

// The names-count page: the teacher picks how many names the package works on, and the
// forward step stores the word and its number for every later page and the builder.
class Form3 : public Page
{
    Q_OBJECT
public:
    explicit Form3(Wizard &wizard);

    void load() override;

private:
    void forward();

    QComboBox *const Combo1;
};

} // namespace tornavela
