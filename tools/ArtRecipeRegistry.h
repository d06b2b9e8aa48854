#pragma once

#include "tools/ArtImage.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Recipes compiled into the art compiler, looked up by art folder ("pet", "game") and by the stem
// of the picture they draw. The folder keeps the two programs' recipes apart.
class ArtRecipeRegistry {
public:
    using Recipe = std::function<ArtImage()>;
    using Key = std::pair<std::string, std::string>;

    static bool Add(const std::string& folder, const std::string& stem, Recipe recipe)
    {
        const bool added = Recipes().emplace(Key{folder, stem}, std::move(recipe)).second;
        if (!added)
            Duplicates().push_back(folder + "/" + stem);
        return added;
    }

    static const Recipe* Find(const std::string& folder, const std::string& stem)
    {
        const auto found = Recipes().find(Key{folder, stem});
        return found == Recipes().end() ? nullptr : &found->second;
    }

    // Stems registered twice in one folder: the compiler refuses to guess which one is meant.
    static std::vector<std::string>& Duplicates()
    {
        static std::vector<std::string> duplicates;
        return duplicates;
    }

private:
    // Function-local statics, so registrars in any translation unit may run before main in any
    // order.
    static std::map<Key, Recipe>& Recipes()
    {
        static std::map<Key, Recipe> recipes;
        return recipes;
    }
};
