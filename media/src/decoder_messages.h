#pragma once

#include <cstdio>
#include <mutex>
#include <string>

namespace tornavela::media {

// Whatever the decoders say while one picture or sound is read: Qt's image readers through
// Qt's message handler, the C libraries underneath (libpng's errors, mpg123 inside libsndfile)
// straight on standard error. None of it reaches the user, whose message is the Spanish one;
// the caller asks whether it told of damage. One at a time across threads, since standard
// error is the whole process's: whatever another thread writes there meanwhile is lost too.
class DecoderMessages
{
public:
    DecoderMessages();
    DecoderMessages(const DecoderMessages &) = delete;
    DecoderMessages &operator=(const DecoderMessages &) = delete;
    ~DecoderMessages();

    // Everything said so far.
    std::string text();
    // A decoder said the file ends too soon or its data is corrupt: a picture decoded from it
    // would be partly grey, a sound partly missing.
    bool toldOfDamage();

private:
    std::unique_lock<std::mutex> turn_;
    std::string qtMessages_;
    std::FILE *captured_ = nullptr;
    int savedError_ = -1;
};

// From now on the image readers' messages are dropped even outside a DecoderMessages.
void dropImageReaderMessages();

} // namespace tornavela::media
