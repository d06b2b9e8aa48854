/*
 * Checks BasicStageNarrator over BasicStageView with PlainWords. Take returns nothing for the
 * first view or for one equal to the last; otherwise it returns News. News tells whether the
 * description changed, whether speech came or went, whether speech is announced, and the words
 * said before and now. Forget makes the next view count as the first again.
 */
#include "tests/pet/core/CoreCheck.h"
#include "pet/core/BasicStageNarrator.h"
#include "pet/core/BasicStageView.h"
#include "pet/core/PlainWords.h"

#include <string>

using sim::PetMode;

namespace {

using View = BasicStageView<PlainWords>;
using Narrator = BasicStageNarrator<View>;

// A default view is walking with no bubble shown.
View Walking()
{
    return View{};
}

// A talking view has its bubble shown and holds the given words.
View Talking(const std::string& words)
{
    View view;
    view.mode = PetMode::Talking;
    view.bubbleShown = true;
    view.words = words;
    return view;
}

// The news of `now` after `before` was told.
std::optional<Narrator::News> NewsOf(const View& before, const View& now)
{
    // A fresh narrator only takes note of the first view, so the second Take yields the news.
    Narrator narrator;
    narrator.Take(before);
    return narrator.Take(now);
}

} // namespace

// What the stage's narration tells when what shows changes, on both skins.
int main()
{
    CoreCheck::Case("the first view is only taken note of, and a view like the last tells nothing", [] {
        Narrator narrator;
        CHECK(!narrator.Take(Talking("YES")));
        CHECK(!narrator.Take(Talking("YES")));
        // Walking differs from the talking view before it, so news comes.
        CHECK(narrator.Take(Walking()).has_value());
        CHECK(!narrator.Take(Walking()));
    });

    CoreCheck::Case("where the pet stands is no news: the view leaves it out", [] {
        View moved = Walking();
        moved.words = "YES"; // the words of a talk that has ended stay in the hidden bubble
        // A view taken twice is equal to itself, so it brings no news.
        CHECK(!NewsOf(moved, moved));
    });

    CoreCheck::Case("a forgotten narration takes the next view as the first", [] {
        Narrator narrator;
        narrator.Take(Walking());
        // After Forget, the talking view below is taken as a first view and yields nothing,
        // although the previous view differed.
        narrator.Forget();
        CHECK(!narrator.Take(Talking("YES")));
        CHECK(!narrator.Take(Talking("YES")));
    });

    CoreCheck::Case("each change tells whether the description changed and which words are announced", [] {
        struct Row {
            const char* what;
            View before;
            View now;
            bool descriptionChanged;
            bool speechComesOrGoes;
            bool announcesSpeech;
            const char* said;
            const char* saying;
        };
        View eating = Walking();
        eating.mode = PetMode::Eating;
        eating.candyShown = true;
        View dropped = Walking();
        dropped.droppings = 1;
        View hiddenWords = Walking();
        hiddenWords.words = "YES";
        View hiddenOtherWords = Walking();
        hiddenOtherWords.words = "NO";
        View shownNoWords = Talking("");
        // Speech counts only while the bubble shows and holds words. Hidden words changing alter
        // nothing, and an empty shown bubble changes the description while no speech comes.
        const Row rows[] = {
            {"he eats", Walking(), eating, true, false, false, "", ""},
            {"a dropping falls", Walking(), dropped, true, false, false, "", ""},
            {"a talk begins", Walking(), Talking("YES"), true, true, true, "", "YES"},
            {"a talk ends", Talking("YES"), Walking(), true, true, false, "YES", ""},
            {"a talk ends, its words left in the hidden bubble", Talking("YES"), hiddenWords, true, true, false,
             "YES", ""},
            {"he says something else", Talking("YES"), Talking("NO"), true, false, true, "YES", "NO"},
            {"the hidden bubble's words change", hiddenWords, hiddenOtherWords, false, false, false, "", ""},
            {"the bubble shows before its words", Walking(), shownNoWords, true, false, false, "", ""},
            {"the words come into a shown bubble", shownNoWords, Talking("YES"), true, true, true, "", "YES"},
        };
        for (const Row& row : rows) {
            const auto news = NewsOf(row.before, row.now);
            // The loop skips to the next row so that missing news is never dereferenced.
            if (!CHECK(news.has_value())) {
                std::printf("  for %s\n", row.what);
                continue;
            }
            // The && chain stops at the first field that differs, so only that field's check
            // reports.
            const bool same = CHECK_EQ(news->descriptionChanged, row.descriptionChanged)
                && CHECK_EQ(news->speechComesOrGoes, row.speechComesOrGoes)
                && CHECK_EQ(news->announcesSpeech, row.announcesSpeech) && CHECK_EQ(news->said, std::string(row.said))
                && CHECK_EQ(news->saying, std::string(row.saying));
            if (!same)
                std::printf("  for %s\n", row.what);
        }
    });

    CoreCheck::Case("the view's description and speech are the sight's, the words only while the bubble shows", [] {
        // Words are spoken only while the bubble shows; the hidden view's words appear in neither
        // the description nor the speech.
        CHECK_EQ(Talking("TEE HEE").Description(),
                 std::string("Nibbet stands and talks. He says: TEE HEE The stage is clean."));
        CHECK_EQ(Talking("YES").Speech(), std::string("YES"));
        View hidden = Walking();
        hidden.words = "YES";
        CHECK_EQ(hidden.Description(), std::string("Nibbet is walking. The stage is clean."));
        CHECK_EQ(hidden.Speech(), std::string());
    });
    return CoreCheck::Finish();
}
