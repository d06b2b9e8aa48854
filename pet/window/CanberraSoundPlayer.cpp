/*
 * Plays the click through libcanberra: the sound file when one is found, otherwise the desktop's
 * "bell" event, and otherwise the fallback beep. The context is made at the first click and kept,
 * and a failed creation is remembered so it is never retried. With no context, a found file plays
 * nothing, while a missing file falls through to the beep. Every click shares one id, so each new
 * click cancels the one still playing.
 */
#include "CanberraSoundPlayer.h"

#include "ClickSoundFile.h"

#include <alsa/error.h>
#include <canberra.h>
#include <dlfcn.h>

#include <utility>

namespace {

constexpr std::uint32_t kClickId = 1;

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// libcanberra plays through ALSA, which reports a machine without a sound card on stderr at every
// click. Silenced through the library canberra has already loaded, so a pet that never clicks
// never loads ALSA at all.
void SilenceAlsa()
{
    // RTLD_NOLOAD returns the library only if it is already loaded, and never loads it.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (alsa == nullptr)
        return;
    using SetHandler = int (*)(snd_lib_error_handler_t);
    if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(&IgnoreAlsaMessage);
    // Drops only the reference that dlopen took; canberra's own hold keeps the library and its new
    // handler in place.
    dlclose(alsa);
}

} // namespace

CanberraSoundPlayer::CanberraSoundPlayer(Beep fallbackBeep)
    : beep(std::move(fallbackBeep))
{
}

CanberraSoundPlayer::~CanberraSoundPlayer()
{
    if (context != nullptr)
        ca_context_destroy(context);
}

ca_context* CanberraSoundPlayer::Context()
{
    if (context == nullptr && !contextFailed) {
        // On failure the pointer is reset to null in case creation wrote to it, and contextFailed
        // stops every later click from trying again.
        if (ca_context_create(&context) != CA_SUCCESS) {
            context = nullptr;
            contextFailed = true;
        } else {
            ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "QUIBBLON", nullptr);
            ca_context_open(context);
            // Called after opening, when canberra may have loaded ALSA; if it has not, SilenceAlsa
            // finds nothing and does nothing.
            SilenceAlsa();
        }
    }
    return context;
}

void CanberraSoundPlayer::PlayClick()
{
    // Looked up at every click, so a file added or removed while the pet runs takes effect at the
    // next click.
    const QString file = ClickSoundFile::Find();
    ca_context* sound = Context();
    if (sound != nullptr)
        ca_context_cancel(sound, kClickId);
    if (!file.isEmpty()) {
        if (sound != nullptr) {
            const QByteArray path = file.toLocal8Bit();
            ca_context_play(sound, kClickId, CA_PROP_MEDIA_FILENAME, path.constData(), nullptr);
        }
        // When a file exists the bell and the beep are never tried, even if there is no context to
        // play the file.
        return;
    }
    const bool bellPlayed = sound != nullptr
        && ca_context_play(sound, kClickId, CA_PROP_EVENT_ID, "bell", nullptr) == CA_SUCCESS;
    // The beep runs only when a fallback was given.
    if (!bellPlayed && beep)
        beep();
}
