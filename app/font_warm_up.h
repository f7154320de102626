#pragma once

#include <QString>
#include <thread>

namespace tornavela {

// Reading the system's fonts is the slowest step of putting the splash on screen. These
// start it on other threads, to overlap with connecting to the display and building the
// page. Each returned thread is joined when destroyed.

// Before the application object exists: the system's font configuration, where the
// system has one to read (fontconfig); elsewhere a thread that does nothing.
std::jthread warmUpFontConfiguration();

// Once the application object exists: Qt's font database, which may be used from any
// thread. Keep the thread alive no longer than the application object.
std::jthread warmUpFonts();

// The typefaces that come with the program (the data folders' "fonts" folder, filled where
// the system lacks those the pages are laid out for: Windows), registered once per process.
void addBundledFonts(const QString &appFolder);

} // namespace tornavela
