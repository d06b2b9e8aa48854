#include "pet/sound/qt/CanberraSoundPlayer.h"

#include "pet/core/ClickSoundChoice.h"
#include "pet/core/ClickWave.h"
#include "pet/sound/qt/ClickSoundFile.h"


#include <alsa/error.h>
#include <canberra.h>
#include <dlfcn.h>

#include <utility>

namespace {

constexpr std::uint32_t kClickId = 1;

// libcanberra and what it pulls in (the Ogg decoders, its cache, ALSA) are loaded at the first
// click rather than with the program: most of a day's start-ups never click at all.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;

    static const Canberra* Load()
    {
        static const Canberra library = [] {
            Canberra loaded;
            void* handle = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
            if (handle == nullptr)
                return loaded;
            loaded.create = reinterpret_cast<decltype(create)>(dlsym(handle, "ca_context_create"));
            loaded.destroy = reinterpret_cast<decltype(destroy)>(dlsym(handle, "ca_context_destroy"));
            loaded.open = reinterpret_cast<decltype(open)>(dlsym(handle, "ca_context_open"));
            loaded.changeProps = reinterpret_cast<decltype(changeProps)>(dlsym(handle, "ca_context_change_props"));
            loaded.play = reinterpret_cast<decltype(play)>(dlsym(handle, "ca_context_play"));
            loaded.cancel = reinterpret_cast<decltype(cancel)>(dlsym(handle, "ca_context_cancel"));
            return loaded;
        }();
        const bool complete = library.create && library.destroy && library.open && library.changeProps
            && library.play && library.cancel;
        return complete ? &library : nullptr;
    }
};

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// libcanberra plays through ALSA, which reports a machine without a sound card on stderr at every
// click. Silenced through the library canberra has already loaded, so a pet that never clicks
// never loads ALSA at all.
void SilenceAlsa()
{
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (alsa == nullptr)
        return;
    using SetHandler = int (*)(snd_lib_error_handler_t);
    if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(&IgnoreAlsaMessage);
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
        Canberra::Load()->destroy(context);
}

ca_context* CanberraSoundPlayer::Context()
{
    if (context != nullptr || contextFailed)
        return context;
    const Canberra* canberra = Canberra::Load();
    if (canberra == nullptr || canberra->create(&context) != CA_SUCCESS) {
        context = nullptr;
        contextFailed = true;
        return nullptr;
    }
    canberra->changeProps(context, CA_PROP_APPLICATION_NAME, "QUIBBLON", nullptr);
    canberra->open(context);
    SilenceAlsa();
    return context;
}

void CanberraSoundPlayer::PlayClick()
{
    ca_context* sound = Context();
    const Canberra* canberra = sound != nullptr ? Canberra::Load() : nullptr;
    if (canberra != nullptr)
        canberra->cancel(sound, kClickId);
    // A file is judged as on Windows first; the library then reads its header before it
    // answers, so a file it cannot play either is known at once and the click goes on to the
    // next place without waiting for any sound.
    ClickSoundChoice::Player player;
    if (canberra != nullptr) {
        player.playFile = [canberra, sound](const std::filesystem::path& file) {
            return ClickWave::IsPlayable(file)
                && canberra->play(sound, kClickId, CA_PROP_MEDIA_FILENAME, file.c_str(), nullptr) == CA_SUCCESS;
        };
        player.playDefault = [canberra, sound] {
            return canberra->play(sound, kClickId, CA_PROP_EVENT_ID, "bell", nullptr) == CA_SUCCESS;
        };
    }
    player.beep = beep;
    ClickSoundChoice::Play(ClickSoundFile::Candidates(), player);
}
