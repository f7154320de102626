#pragma once

#include <memory>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tornavela::test {

// The wizard's default destination, where a test may make and remove folders.
//
// On Linux the default folder follows HOME, so HOME becomes a new temporary folder for as long
// as the sandbox lives. On Windows the default is C:\Tornavela whoever the user is: the sandbox
// notes what C:\ holds and, when it ends, takes away whatever appeared there meanwhile. It does
// not start where a Tornavela folder is already there, since that folder is not the test's to
// change (see problem()). Tests sharing C:\ must not run at the same time.
class DefaultFolderSandbox
{
public:
    DefaultFolderSandbox();
    ~DefaultFolderSandbox();
    DefaultFolderSandbox(const DefaultFolderSandbox &) = delete;
    DefaultFolderSandbox &operator=(const DefaultFolderSandbox &) = delete;

    // Empty when the sandbox is ready; otherwise what stands in the way.
    QString problem() const { return problem_; }
    // The folder holding the default folder (HOME, or C:\), generic form.
    QString parent() const { return parent_; }
    // A name beside the default folder, native form.
    QString beside(const QString &name) const;
    // The default folder itself, as the wizard names it.
    QString folder() const;

private:
    QString parent_;
    QString problem_;
    QByteArray oldHome_;
    std::unique_ptr<QTemporaryDir> home_;
    QStringList before_;
};

} // namespace tornavela::test
