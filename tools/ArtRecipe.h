#pragma once

// Include this in a `<stem>.recipe.cpp` file and write
//     ART_RECIPE(<stem>) { ArtImage img(w, h); ...; return img; }
// The file is compiled straight into the art compiler, which finds the recipe by its stem in the
// art folder named by ART_RECIPE_FOLDER (set by the build for each recipe file).
// Recipes may use only the standard library.

#include "tools/ArtImage.h"
#include "tools/ArtRecipeRegistry.h"

#include <cstdint>
#include <vector>

#ifndef ART_RECIPE_FOLDER
#define ART_RECIPE_FOLDER ""
#endif

#define ART_RECIPE(stem)                                                                   \
    static ArtImage ArtRecipe_##stem();                                                    \
    namespace {                                                                            \
    [[maybe_unused]] const bool artRecipeRegistered_##stem =                               \
        ArtRecipeRegistry::Add(ART_RECIPE_FOLDER, #stem, &ArtRecipe_##stem);               \
    }                                                                                      \
    static ArtImage ArtRecipe_##stem()
