#pragma once

// Include this in a `<stem>.recipe.cpp` file and write
//     ART_RECIPE(<stem>) { ArtImage img(w, h); ...; return img; }
// The file is compiled straight into the art compiler, which finds the recipe by its stem.
// Recipes may use only the standard library.

#include "ArtImage.h"
#include "ArtRecipeRegistry.h"

#include <cstdint>
#include <vector>

#define ART_RECIPE(stem)                                                                   \
    static ArtImage ArtRecipe_##stem();                                                    \
    namespace {                                                                            \
    [[maybe_unused]] const bool artRecipeRegistered_##stem =                               \
        ArtRecipeRegistry::Add(#stem, &ArtRecipe_##stem);                                  \
    }                                                                                      \
    static ArtImage ArtRecipe_##stem()
