/*
 * Checks the about box's text and its hidden extra: the caption, the version line, which address
 * the icon opens, the schemes of the first links, and how HiddenExtra answers successive clicks,
 * going from Concealed to ButtonShown and then staying Revealed.
 */
#include "tests/pet/core/CoreCheck.h"
#include "pet/core/AboutContent.h"
#include "pet/core/HiddenExtra.h"

#include <string>
#include <string_view>

int main()
{
    CoreCheck::Case("the box names the program and its version", [] {
        CHECK_EQ(AboutContent::Caption(), std::string("About QUIBBLON"));
        CHECK_EQ(AboutContent::VersionLine(), std::string("Version 1.4.3"));
        // With no argument VersionLine gives the program's own version; given three numbers it
        // joins them with dots, so {10, 0, 7} gives Version 10.0.7.
        CHECK_EQ(AboutContent::VersionLine({10, 0, 7}), std::string("Version 10.0.7"));
    });

    CoreCheck::Case("the icon opens the first link's address; the mail links are mailto addresses", [] {
        CHECK_EQ(AboutContent::kIconAddress, AboutContent::kLinks[0].address);
        for (std::size_t i : {2u, 3u})
            CHECK(AboutContent::kLinks[i].address.starts_with("mailto:"));
        for (std::size_t i : {0u, 1u})
            CHECK(AboutContent::kLinks[i].address.starts_with("https://"));
    });

    CoreCheck::Case("the patch shows the button, then the joke, and nothing hides them again", [] {
        HiddenExtra extra;
        CHECK(!extra.ButtonVisible() && !extra.JokeVisible());
        CHECK(extra.Click() == HiddenExtra::State::ButtonShown);
        CHECK(extra.ButtonVisible() && !extra.JokeVisible());
        // Three further clicks show that Revealed is a resting state: no later click moves back.
        for (int click = 0; click < 3; ++click) {
            CHECK(extra.Click() == HiddenExtra::State::Revealed);
            CHECK(extra.ButtonVisible() && extra.JokeVisible());
        }
    });

    CoreCheck::Case("a new box starts concealed", [] {
        HiddenExtra opened;
        opened.Click();
        opened.Click();
        // A fresh object made after another reached Revealed still starts concealed, so the state
        // belongs to each object and is not shared.
        const HiddenExtra next;
        CHECK(next.Current() == HiddenExtra::State::Concealed);
    });
    return CoreCheck::Finish();
}
