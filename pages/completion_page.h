#pragma once

#include "app/page.h"
#include "tornavela/web_version.h"

#include <optional>

class QLabel;

namespace tornavela {

class PathLabel;

// Says where the package index was written and offers to open it.
class CompletionPage : public Page
{
    Q_OBJECT
public:
    explicit CompletionPage(Wizard &wizard);

    // The page's controls: object names, designed names and places.
    static std::span<const ControlPlace> layout();

    void load() override;

private:
    void openAndEnd();
    void offerToShow(const QString &indexPath);
    void checkBuiltPackage(const QString &indexPath);
    void tryInBrowser();
    void saveForTablets();
    void saveForSchoolPlatform();
    void saveAsOneFile();
    // One of the web version's writers: the folder, the SCORM zip or the single file.
    using WebWriter = WebVersionResult (*)(const std::filesystem::path &indexPath,
                                           const std::filesystem::path &target,
                                           const WebVersionOptions &options);
    // Writes the web version, or tells the teacher why not; nothing on failure.
    std::optional<WebVersionResult> writeWeb(const QString &target, WebWriter write,
                                             bool replaceOtherFile = false);
    // A form of the web version that is one file (the SCORM zip, the single page).
    struct OneFileForm;
    void saveAsFile(const OneFileForm &form);

    QLabel *const name_;
    PathLabel *const path_;
};

} // namespace tornavela
