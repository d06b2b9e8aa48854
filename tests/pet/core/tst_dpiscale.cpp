/*
 * Checks DpiScale::FromDpi, which turns a screen's dots per inch into a whole drawing scale over
 * kBaseDpi. At 144, which is 1.5 × 96, the answer rounds up to 2. Zero or negative input gives 1.
 */
#include "tests/pet/core/CoreCheck.h"
#include "pet/core/DpiScale.h"

int main()
{
    CoreCheck::Case("a screen's DPI rounds to the nearest whole step of 96, halves up, never below 1", [] {
        struct Row {
            int dotsPerInch;
            int scale;
        };
        const Row rows[] = {
            {0, 1},   {48, 1},  {72, 1},  {96, 1},  {120, 1}, {143, 1}, {144, 2}, {168, 2},
            {192, 2}, {239, 2}, {240, 3}, {288, 3}, {335, 3}, {336, 4}, {384, 4}, {-96, 1},
        };
        for (const Row& row : rows) {
            if (!CHECK_EQ(DpiScale::FromDpi(row.dotsPerInch), row.scale))
                std::printf("  for %d dots per inch\n", row.dotsPerInch);
        }
    });

    CoreCheck::Case("every whole multiple of 96 draws at that multiple", [] {
        for (int scale = 1; scale <= 8; ++scale)
            CHECK_EQ(DpiScale::FromDpi(scale * DpiScale::kBaseDpi), scale);
    });
    return CoreCheck::Finish();
}
