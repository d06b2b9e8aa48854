/*
 * Checks the two steps of finding the click sound. ClickSoundLookup::Candidates turns a list of
 * folders into the click files present in them, and ClickSoundChoice::Play tries those files in
 * order before falling back. The lookup cases build real folders in a Scratch directory under the
 * system's temp folder, write click files where needed and compare the candidate list with the
 * expected paths. The last case fills a Player with counting lambdas instead of real playback. The
 * order of tries and the fallback to the default sound and then the bell can then be checked
 * without any sound.
 */
#include "tests/pet/core/CoreCheck.h"
#include "pet/core/ClickSoundChoice.h"
#include "pet/core/ClickSoundLookup.h"

#include <random>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder of the test's own, removed at the end.
struct Scratch {
    // The random number in the name makes it unlikely that two runs share a folder. The
    // destructor's remove_all deletes it with everything inside, even when a check fails.
    fs::path root = fs::temp_directory_path() / ("clicklookup-" + std::to_string(std::random_device{}()));
    Scratch() { fs::create_directories(root); }
    ~Scratch() { fs::remove_all(root); }

    // Creates the named subfolder if needed and returns its path; create_directories does nothing
    // when the folder already exists.
    fs::path Folder(const std::string& name) const
    {
        const fs::path folder = root / name;
        fs::create_directories(folder);
        return folder;
    }
};

// The file holds only the four bytes RIFF and is no whole wave, yet Candidates lists it. The
// lookup goes by name and kind of entry, not by contents.
fs::path WriteClick(const fs::path& folder)
{
    const fs::path file = folder / ClickSoundLookup::kName;
    std::ofstream(file) << "RIFF";
    return file;
}

} // namespace

int main()
{
    CoreCheck::Case("every existing click is a candidate in the folders' order", [] {
        Scratch scratch;
        const fs::path current = scratch.Folder("current");
        const fs::path program = scratch.Folder("program");
        const fs::path data = scratch.Folder("data");
        // The data folder's click is written first yet listed last, so the order follows the
        // folders passed, not when the files were made. Program has no click yet and is skipped.
        const fs::path inData = WriteClick(data);
        const fs::path inCurrent = WriteClick(current);
        CHECK(ClickSoundLookup::Candidates({current, program, data}) == (std::vector<fs::path>{inCurrent, inData}));
        // Once program holds a click too, it takes its place between the other two.
        const fs::path beside = WriteClick(program);
        CHECK(ClickSoundLookup::Candidates({current, program, data})
              == (std::vector<fs::path>{inCurrent, beside, inData}));
    });

    CoreCheck::Case("a folder named twice, in any spelling, gives its file once", [] {
        Scratch scratch;
        const fs::path program = scratch.Folder("program");
        const fs::path file = WriteClick(program);
        // program/. and program/../program name the same folder. std::filesystem's == compares
        // paths element by element, so the single expected entry is the first spelling's file.
        CHECK(ClickSoundLookup::Candidates({program, program / "." , program / ".." / "program"})
              == std::vector<fs::path>{file});
    });

    CoreCheck::Case("a folder that is missing, or a click that is a folder, is passed over", [] {
        Scratch scratch;
        const fs::path odd = scratch.Folder("odd");
        // An entry with the click's name exists here but is a directory, so it must not count.
        fs::create_directories(odd / ClickSoundLookup::kName);
        CHECK(ClickSoundLookup::Candidates({scratch.root / "missing", odd}).empty());
    });

#ifdef _WIN32
    // Windows names files in UTF-16, so no name is in a byte encoding of its own; a name outside
    // ASCII is what could be lost in a conversion to the program's code page.
    CoreCheck::Case("a folder whose name is not ASCII finds its click", [] {
        Scratch scratch;
        // The wide literal gives the path its name in UTF-16, so it reaches the file system
        // without passing through a code page.
        const fs::path accented = scratch.root / fs::path(L"caf\u00E9 cr\u00E8me \u0436");
        fs::create_directories(accented);
        const fs::path file = WriteClick(accented);
        CHECK(ClickSoundLookup::Candidates({accented}) == std::vector<fs::path>{file});
    });
#else
    // Older disks name folders in Latin-1: the bytes are the file system's and nothing decodes them.
    CoreCheck::Case("a folder whose name is not UTF-8 finds its click", [] {
        Scratch scratch;
        // The std::string hands its bytes to the path unchanged, so the folder's name on disk is
        // not valid UTF-8.
        const fs::path latin1 = scratch.Folder(std::string("caf\xE9 cr\xE8me"));
        const fs::path file = WriteClick(latin1);
        CHECK(ClickSoundLookup::Candidates({latin1}) == std::vector<fs::path>{file});
    });
#endif

    CoreCheck::Case("the first playable file is heard, else the default sound, else the bell", [] {
        struct Row {
            const char* rule;
            std::vector<fs::path> playable;
            bool defaultSound;
            ClickSoundChoice::Sound sound;
            fs::path file;
            int tries;
        };
        // These paths are never opened. playFile only looks them up in the row's playable list, so
        // they need not exist.
        const fs::path here = "/cwd/click.wav";
        const fs::path beside = "/bin/click.wav";
        // tries counts calls to playFile. It is 1 when the first file plays and 2 when only the
        // second plays or neither does, since each candidate is tried at most once before the
        // fallbacks.
        const Row rows[] = {
            {"both good", {here, beside}, true, ClickSoundChoice::Sound::File, here, 1},
            {"the first unplayable", {beside}, true, ClickSoundChoice::Sound::File, beside, 2},
            {"none playable", {}, true, ClickSoundChoice::Sound::DefaultSound, {}, 2},
            {"none playable, no default sound", {}, false, ClickSoundChoice::Sound::Beep, {}, 2},
        };
        for (const Row& row : rows) {
            int tries = 0;
            int beeps = 0;
            ClickSoundChoice::Player player;
            player.playFile = [&](const fs::path& file) {
                ++tries;
                return std::ranges::find(row.playable, file) != row.playable.end();
            };
            // playDefault reports whether the default sound played. Only when it returns false
            // does Play call beep, and the rows expect exactly one beep then and none otherwise.
            player.playDefault = [&] { return row.defaultSound; };
            player.beep = [&] { ++beeps; };
            const ClickSoundChoice::Played played = ClickSoundChoice::Play({here, beside}, player);
            if (!CHECK(played.sound == row.sound && played.file == row.file && tries == row.tries
                       && beeps == (row.sound == ClickSoundChoice::Sound::Beep ? 1 : 0)))
                std::printf("  in \"%s\"\n", row.rule);
        }
    });
    return CoreCheck::Finish();
}
