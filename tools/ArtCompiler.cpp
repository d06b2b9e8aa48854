/*
 * Compiles each manifest entry into one file in the output folder. A picture takes its pixels from
 * an .xpm file or a registered recipe with the entry's stem, or from a placeholder when neither
 * exists. Real sources are size-checked, then Encode picks the writer for the entry's format.
 * CompileAll refuses duplicate recipes first, writes every entry in manifest order and writes the
 * placeholder list last; the three folder strings set here are the only state.
 */
#include "tools/ArtCompiler.h"

#include "tools/ArtError.h"
#include "tools/ArtRecipeRegistry.h"
#include "tools/BmpWriter.h"
#include "tools/ClickSound.h"
#include "tools/FileIo.h"
#include "tools/IconWriter.h"
#include "tools/Palettiser.h"
#include "tools/PlaceholderArt.h"
#include "tools/WavWriter.h"
#include "tools/XpmReader.h"

#include <filesystem>
#include <iostream>
#include <utility>

ArtCompiler::ArtCompiler(std::string sourceDir, std::string recipeFolder, std::string outputDir)
    : sourceDir(std::move(sourceDir)), recipeFolder(std::move(recipeFolder)), outputDir(std::move(outputDir))
{
}

// Having both sources is an error rather than a choice, so neither can silently shadow the other.
// With neither, the empty result makes PictureFor fall back to a placeholder.
std::optional<ArtImage> ArtCompiler::LoadSource(const ManifestEntry& entry) const
{
    const std::string xpmPath = sourceDir + "/" + entry.stem + ".xpm";
    const ArtRecipeRegistry::Recipe* recipe = ArtRecipeRegistry::Find(recipeFolder, entry.stem);
    const bool hasXpm = FileIo::Exists(xpmPath);
    if (hasXpm && recipe != nullptr)
        throw ArtError(entry.name + ": both " + xpmPath + " and a recipe \"" + entry.stem
                       + "\" exist; keep one");
    if (hasXpm)
        return XpmReader::Read(FileIo::ReadText(xpmPath), xpmPath);
    if (recipe != nullptr)
        return (*recipe)();
    return std::nullopt;
}

void ArtCompiler::CheckSize(const ManifestEntry& entry, const ArtImage& image)
{
    if (image.width != entry.width || image.height != entry.height)
        throw ArtError(entry.name + ": source is " + std::to_string(image.width) + "x"
                       + std::to_string(image.height) + ", the manifest says " + std::to_string(entry.width)
                       + "x" + std::to_string(entry.height));
    // The writers index pixels by width and height through at(), and a recipe may fill the vector
    // itself, so it must hold exactly width * height values.
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        throw ArtError(entry.name + ": pixel count does not match the picture's size");
}

ArtImage ArtCompiler::PictureFor(const ManifestEntry& entry, std::vector<std::string>& placeholders) const
{
    std::optional<ArtImage> image = LoadSource(entry);
    if (!image) {
        std::cerr << "artc: warning: no " << entry.stem << ".xpm and no recipe \"" << entry.stem << "\" in "
                  << sourceDir << "; writing a PLACEHOLDER for " << entry.name << "\n";
        placeholders.push_back(entry.name);
        return PlaceholderArt::Make(entry);
    }
    // Only loaded sources are checked; the placeholder path has already returned.
    CheckSize(entry, *image);
    return *image;
}

Bytes ArtCompiler::Encode(const ManifestEntry& entry, const ArtImage& image)
{
    switch (entry.format) {
    case OutputFormat::Bmp24:
        return BmpWriter::WriteTrueColour(image, entry.name);
    case OutputFormat::Bmp4:
    case OutputFormat::Bmp8:
        // Bmp4 and Bmp8 have no mask, so transparent pixels are rejected here, while the icon and
        // cursor cases below pass them on to become the mask.
        BmpWriter::RequireOpaque(image, entry.name);
        return BmpWriter::WriteIndexed(Palettiser::Index(image, entry.palette, entry.name), entry.BitsPerPixel());
    case OutputFormat::Ico8:
        return IconWriter::Write(Palettiser::Index(image, entry.palette, entry.name), IconKind::Icon, 8);
    case OutputFormat::Cur1:
    case OutputFormat::Cur8:
        return IconWriter::Write(Palettiser::Index(image, entry.palette, entry.name), IconKind::Cursor,
                                 entry.BitsPerPixel(), entry.hotSpot);
    case OutputFormat::Wav:
        // The sound does not use the image, which CompileAll passes as 0x0 for non-picture
        // entries.
        return WavWriter::Write(ClickSound::Samples(), ClickSound::sampleRate);
    }
    throw ArtError(entry.name + ": no writer for its format");
}

std::vector<std::string> ArtCompiler::CompileAll(const std::vector<ManifestEntry>& entries)
{
    // Checked before any file is written, and only the first duplicate is named.
    if (!ArtRecipeRegistry::Duplicates().empty())
        throw ArtError("recipe " + ArtRecipeRegistry::Duplicates().front() + " is defined twice");
    std::filesystem::create_directories(outputDir);
    std::vector<std::string> placeholders;
    for (const ManifestEntry& entry : entries) {
        const ArtImage picture = entry.IsPicture() ? PictureFor(entry, placeholders) : ArtImage(0, 0);
        FileIo::Write(outputDir + "/" + entry.name, Encode(entry, picture));
    }
    std::string list;
    for (const std::string& name : placeholders)
        list += name + "\n";
    // Written even when empty, and FileIo::Write truncates, so a list left by an earlier run never
    // outlives the art it named.
    FileIo::WriteText(outputDir + "/" + placeholderList, list);
    return placeholders;
}
