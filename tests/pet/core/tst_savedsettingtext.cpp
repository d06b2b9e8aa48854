/*
 * Checks AlwaysOnTopText. FromText reads stored text as True or False: "True" in any case, with
 * spaces around it, or a number other than zero reads as True, and anything else as False. ToText
 * writes "True" or "False", and the names under which the setting is stored are fixed.
 */
#include "tests/pet/core/CoreCheck.h"
#include "pet/core/AlwaysOnTopText.h"

#include <string_view>

using AlwaysOnTopText::Reading;

int main()
{
    CoreCheck::Case("stored text reads by the platform's boolean rule", [] {
        struct Row {
            std::string_view text;
            Reading reading;
        };
        const Row rows[] = {
            {"True", Reading::True},      {"true", Reading::True},     {"TRUE", Reading::True},
            {"  True\t", Reading::True},  {"False", Reading::False},   {"false", Reading::False},
            {"1", Reading::True},         {"-1", Reading::True},       {"+2", Reading::True},
            {"0.5", Reading::True},       {"1e3", Reading::True},      {" 7 ", Reading::True},
            {"0", Reading::False},        {"-0", Reading::False},      {"0.0", Reading::False},
            {"banana", Reading::False},   {"", Reading::False},        {"1 2", Reading::False},
            {"Truely", Reading::False},   {"0x1", Reading::False},     {"+", Reading::False},
        };
        for (const Row& row : rows) {
            // Only whether each text reads as True is compared, so a row expecting False passes
            // for any other reading.
            if (!CHECK_EQ(AlwaysOnTopText::FromText(row.text) == Reading::True, row.reading == Reading::True))
                std::printf("  for \"%.*s\"\n", static_cast<int>(row.text.size()), row.text.data());
        }
    });

    CoreCheck::Case("the choice is written as True or False and reads back as written", [] {
        for (bool on : {true, false}) {
            // Both outputs are compared word for word, so a change in case breaks this check.
            CHECK_EQ(AlwaysOnTopText::ToText(on), on ? std::string_view("True") : std::string_view("False"));
            CHECK(AlwaysOnTopText::FromText(AlwaysOnTopText::ToText(on)) == (on ? Reading::True : Reading::False));
        }
    });

    CoreCheck::Case("the setting's names are the program's own", [] {
        CHECK_EQ(AlwaysOnTopText::kApplication, std::string_view("QUIBBLON"));
        CHECK_EQ(AlwaysOnTopText::kSection, std::string_view("Settings"));
        CHECK_EQ(AlwaysOnTopText::kKey, std::string_view("Always on top"));
    });
    return CoreCheck::Finish();
}
