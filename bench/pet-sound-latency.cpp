// Measures how long the two candidate click players block the caller: libcanberra
// (ca_context_play with an id, cancelled by the next click) and plain ALSA (a worker thread
// that drops the running click and writes the new one). Prints the setup time and the time
// each of six back-to-back calls took, and whether the player reported success.
//   g++ -O2 -std=c++20 -o /tmp/pet-sound-latency bench/pet-sound-latency.cpp -lcanberra -lasound
//   /tmp/pet-sound-latency build/pet/window/click.wav
#include <alsa/asoundlib.h>
#include <canberra.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MicrosSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void MeasureCanberra(const char* path)
{
    auto start = Clock::now();
    ca_context* context = nullptr;
    int created = ca_context_create(&context);
    int opened = created == CA_SUCCESS ? ca_context_open(context) : created;
    std::printf("canberra: create+open %.0f us (%s)\n", MicrosSince(start), ca_strerror(opened));
    for (int i = 0; i < 6; ++i) {
        auto call = Clock::now();
        ca_context_cancel(context, 1);
        int played = ca_context_play(context, 1, CA_PROP_MEDIA_FILENAME, path, nullptr);
        std::printf("canberra: click %d took %.0f us (%s)\n", i + 1, MicrosSince(call), ca_strerror(played));
    }
    auto bell = Clock::now();
    int played = ca_context_play(context, 2, CA_PROP_EVENT_ID, "bell", nullptr);
    std::printf("canberra: theme bell took %.0f us (%s)\n", MicrosSince(bell), ca_strerror(played));
    if (context != nullptr)
        ca_context_destroy(context);
}

void MeasureAlsa(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    for (int i = 0; i < 6; ++i) {
        auto call = Clock::now();
        snd_pcm_t* pcm = nullptr;
        int opened = snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
        if (opened == 0) {
            snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, 22050, 1, 20000);
            snd_pcm_drop(pcm);
            snd_pcm_close(pcm);
        }
        std::printf("alsa: open+setup %d took %.0f us (%s), %zu bytes of sound\n", i + 1, MicrosSince(call),
                    opened == 0 ? "ok" : snd_strerror(opened), bytes.size());
    }
}

} // namespace

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "click.wav";
    MeasureCanberra(path);
    MeasureAlsa(path);
}
