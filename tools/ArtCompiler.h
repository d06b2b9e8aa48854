#pragma once

#include "tools/ArtImage.h"
#include "tools/Bytes.h"
#include "tools/ManifestEntry.h"

#include <optional>
#include <string>
#include <vector>

// Turns one art folder's sources into the files its manifest lists. A picture comes from
// <stem>.xpm in the source folder or from the recipe <stem> registered for the folder; a missing
// source gets a placeholder and a warning, and its name goes to placeholders.txt in the output
// folder so the tests refuse to pass while art is missing.
class ArtCompiler {
public:
    ArtCompiler(std::string sourceDir, std::string recipeFolder, std::string outputDir);

    // Writes every file; returns the names that got a placeholder.
    std::vector<std::string> CompileAll(const std::vector<ManifestEntry>& entries);

    // The picture's source, or a placeholder whose name is added to `placeholders`.
    ArtImage PictureFor(const ManifestEntry& entry, std::vector<std::string>& placeholders) const;
    static Bytes Encode(const ManifestEntry& entry, const ArtImage& image);

    static constexpr const char* placeholderList = "placeholders.txt";

private:
    std::optional<ArtImage> LoadSource(const ManifestEntry& entry) const;
    static void CheckSize(const ManifestEntry& entry, const ArtImage& image);

    std::string sourceDir;
    std::string recipeFolder;
    std::string outputDir;
};
