/*
 * Gives tests a default destination folder that can be created and removed freely. On Windows it
 * records what C:/ holds at construction, and on destruction it removes every entry that appeared
 * since. It does none of this if a Tornavela entry already exists; problem_ then reports why.
 * Elsewhere it points HOME at a new QTemporaryDir and puts the old value back on destruction. The
 * temporary folder removes itself along with its contents. beside() and folder() build native
 * paths under parent_.
 */
#include "default_folder_sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tornavela::test {

#if defined(Q_OS_WIN)
namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace
#endif

DefaultFolderSandbox::DefaultFolderSandbox()
{
#if defined(Q_OS_WIN)
    parent_ = QStringLiteral("C:/");
    before_ = entries(parent_);
    // The pattern matches any name that starts with Tornavela, so a leftover such as Tornavela2
    // also stops the sandbox.
    const QStringList taken = QDir(parent_).entryList(
        {QStringLiteral("Tornavela*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
    if (!taken.isEmpty())
        problem_ =
            QStringLiteral("C:\\ already holds %1 (%2 in all), which these tests would change")
                .arg(taken.first())
                .arg(taken.size());
#else
    // Read before anything else, so the destructor can restore it even when the temporary folder
    // fails.
    oldHome_ = qgetenv("HOME");
    home_ = std::make_unique<QTemporaryDir>();
    if (!home_->isValid()) {
        problem_ = QStringLiteral("no temporary folder: ") + home_->errorString();
        return;
    }
    parent_ = home_->path();
    qputenv("HOME", QFile::encodeName(parent_));
#endif
}

DefaultFolderSandbox::~DefaultFolderSandbox()
{
#if defined(Q_OS_WIN)
    // A sandbox that refused to start never deletes anything, so an existing Tornavela folder is
    // left alone.
    if (!problem_.isEmpty())
        return;
    const QStringList now = entries(parent_);
    for (const QString &name : now) {
        if (before_.contains(name))
            continue;
        // parent_ is "C:/" with a trailing slash, so plain concatenation gives "C:/name".
        const QString path = parent_ + name;
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
#else
    qputenv("HOME", oldHome_);
#endif
}

QString DefaultFolderSandbox::beside(const QString &name) const
{
    return QDir::toNativeSeparators(QDir(parent_).filePath(name));
}

QString DefaultFolderSandbox::folder() const
{
    return beside(QStringLiteral("Tornavela"));
}

} // namespace tornavela::test
