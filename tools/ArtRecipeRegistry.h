#pragma once

#include "ArtImage.h"

#include <functional>
#include <map>
#include <string>

// Recipes compiled into the art compiler, looked up by the stem of the picture they draw.
class ArtRecipeRegistry {
public:
    using Recipe = std::function<ArtImage()>;

    // A function-local map, so registrars in any translation unit may run before main in any
    // order without depending on static initialisation order.
    static std::map<std::string, Recipe>& Recipes()
    {
        static std::map<std::string, Recipe> recipes;
        return recipes;
    }

    static bool Add(const std::string& stem, Recipe recipe)
    {
        return Recipes().emplace(stem, std::move(recipe)).second;
    }

    static const Recipe* Find(const std::string& stem)
    {
        const auto found = Recipes().find(stem);
        return found == Recipes().end() ? nullptr : &found->second;
    }
};
