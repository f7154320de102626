/*
 * Captures what decoders say while one DecoderMessages lives. Qt messages go through a
 * process-wide handler, installed once, which sends them into the object's string through a
 * thread-local pointer. On non-Windows systems, standard error is also redirected into a temporary
 * file. text() joins both, and toldOfDamage() scans the result line by line. A shared mutex, held
 * for the object's whole life, lets only one capture run at a time, since standard error belongs
 * to the whole process.
 */
#include "decoder_messages.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <QString>
#include <QtGlobal>
#include <string_view>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace tornavela::media {
namespace {

// A function-local static, so the mutex exists before the first DecoderMessages is built, whatever
// order static objects start in.
std::mutex &turnMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The messages of the decoding on this thread go here while one is listened to.
thread_local std::string *listening = nullptr;
std::atomic<bool> dropReaderMessages{false};
QtMessageHandler previousHandler = nullptr;

bool isImageReaderCategory(const char *category)
{
    return category != nullptr && std::string_view(category).starts_with("qt.gui.imageio");
}

// While a thread listens, every message it logs is kept, whatever its category; other threads'
// messages pass on to Qt's earlier handler unless they are image-reader ones being dropped.
void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (listening != nullptr) {
        *listening += message.toStdString() + "\n";
        return;
    }
    if (dropReaderMessages && isImageReaderCategory(context.category))
        return;
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
}

void installHandler()
{
    static std::once_flag once;
    // call_once keeps previousHandler from ever becoming handleMessage itself, which would recurse
    // on a second install.
    std::call_once(once, [] { previousHandler = qInstallMessageHandler(handleMessage); });
}

// What libjpeg, libpng, Qt's readers and mpg123 say of a file that is cut short or damaged.
// libjpeg's "extraneous bytes before marker" is left out: cameras write such padding, and the
// picture decodes whole.
bool isDamageLine(std::string line)
{
    // Lowercased, so "Premature end" and "premature end" both match.
    std::transform(line.begin(), line.end(), line.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (line.find("extraneous bytes") != line.npos)
        return false;
    for (const char *sign : {"premature end", "corrupt", "libpng error", "truncat", "crc error"})
        if (line.find(sign) != line.npos)
            return true;
    return false;
}

} // namespace

DecoderMessages::DecoderMessages() : turn_(turnMutex())
{
    installHandler();
    listening = &qtMessages_;
#ifndef _WIN32
    // Output buffered before this goes to the real standard error, not into the capture.
    std::fflush(stderr);
    captured_ = std::tmpfile();
    if (captured_ != nullptr) {
        savedError_ = ::dup(STDERR_FILENO);
        // If either dup fails, standard error stays untouched and the destructor restores nothing;
        // the temporary file is still closed there.
        if (savedError_ < 0 || ::dup2(::fileno(captured_), STDERR_FILENO) < 0) {
            if (savedError_ >= 0)
                ::close(savedError_);
            savedError_ = -1;
        }
    }
#endif
}

DecoderMessages::~DecoderMessages()
{
    listening = nullptr;
#ifndef _WIN32
    std::fflush(stderr);
    if (savedError_ >= 0) {
        ::dup2(savedError_, STDERR_FILENO);
        ::close(savedError_);
    }
#endif
    if (captured_ != nullptr)
        std::fclose(captured_);
}

std::string DecoderMessages::text()
{
    std::string text = qtMessages_;
#ifndef _WIN32
    // Output still buffered by stdio is written into the file before it is read.
    std::fflush(stderr);
    if (captured_ != nullptr) {
        // Read at offsets: the writers share the file's position.
        char buffer[4096];
        // pread starts at offset 0 and leaves the file position, where later stderr writes append,
        // unchanged.
        for (off_t offset = 0;;) {
            const ssize_t read = ::pread(::fileno(captured_), buffer, sizeof buffer, offset);
            if (read <= 0)
                break;
            text.append(buffer, static_cast<std::size_t>(read));
            offset += read;
        }
    }
#endif
    return text;
}

bool DecoderMessages::toldOfDamage()
{
    const std::string said = text();
    for (std::size_t start = 0; start < said.size();) {
        // A last line without a newline makes find return npos, so end becomes the size and start
        // passes it, which ends the loop.
        const std::size_t end = std::min(said.find('\n', start), said.size());
        if (isDamageLine(said.substr(start, end - start)))
            return true;
        start = end + 1;
    }
    return false;
}

void dropImageReaderMessages()
{
    installHandler();
    dropReaderMessages = true;
}

} // namespace tornavela::media
