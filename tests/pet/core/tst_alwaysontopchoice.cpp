/*
 * Checks when AlwaysOnTopChoice tells a closing pet to write its always-on-top setting. Each table
 * row gives the value loaded at start, the toggles made with whether the store took each one, and
 * what the store holds at closing, and StoreAtClosing must answer write or skip. The rows expect a
 * write when the store holds nothing or holds text other than True or False. They also expect one
 * when the pet's final setting differs from the last value it knows the store held, loaded or
 * accepted. In every other row they expect a skip, whatever another pet wrote since.
 */
#include "tests/pet/core/CoreCheck.h"
#include "pet/core/AlwaysOnTopChoice.h"

#include <optional>
#include <string_view>
#include <vector>

namespace {

// One toggle during a run; the rows replay them through Chosen in the order listed.
struct Choice {
    bool on;
    bool stored; // whether the store took it when it was made
};

} // namespace

int main()
{
    CoreCheck::Case("a closing pet writes only what the store does not already hold from it", [] {
        struct Row {
            const char* rule;
            bool loaded;
            std::vector<Choice> choices;
            // The store's text at closing; an empty optional means it holds nothing at all.
            std::optional<std::string_view> storedNow;
            bool store;
        };
        const std::optional<std::string_view> nothing;
        const Row rows[] = {
            {"untouched, the store holds what it loaded", false, {}, "False", false},
            {"untouched, another pet chose on since", false, {}, "True", false},
            {"untouched, another pet chose off since", true, {}, "False", false},
            {"toggled and stored, the store holds it", false, {{true, true}}, "True", false},
            {"toggled and stored, another pet chose off since", false, {{true, true}}, "False", false},
            {"toggled there and back, both stored", false, {{true, true}, {false, true}}, "False", false},
            {"toggled, the store refused it", false, {{true, false}}, "False", true},
            {"toggled, refused, another pet's choice is older", false, {{true, false}}, "True", true},
            {"refused, then toggled back to what is stored", false, {{true, false}, {false, false}}, "False", false},
            {"refused, then stored", false, {{true, false}, {false, true}, {true, true}}, "True", false},
            {"stored, then refused", false, {{true, true}, {false, false}}, "True", true},
            {"the store holds nothing", false, {}, nothing, true},
            {"the store holds nothing, on loaded", true, {}, nothing, true},
            {"the store holds text no pet writes", true, {{true, true}}, "spoilt", true},
            {"the store holds true in small letters", true, {}, "true", true},
            {"the store holds a number", true, {}, "1", true},
        };
        for (const Row& row : rows) {
            AlwaysOnTopChoice choice;
            choice.Loaded(row.loaded);
            // The pet's live setting starts at what was loaded and follows each toggle.
            // StoreAtClosing therefore gets the value the pet shows at closing, which is false at
            // the end of "stored, then refused".
            bool on = row.loaded;
            for (const Choice& made : row.choices) {
                choice.Chosen(made.on, made.stored);
                on = made.on;
            }
            // CHECK_EQ returns whether it passed, so a failing row prints its rule under the
            // failure.
            if (!CHECK_EQ(choice.StoreAtClosing(on, row.storedNow), row.store))
                std::printf("  in \"%s\"\n", row.rule);
        }
    });
    return CoreCheck::Finish();
}
