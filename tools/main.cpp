/*
 * The command-line entry for artc. main picks a subcommand by its first argument and passes the
 * remaining arguments to one handler. Each handler checks its argument count and throws ArtError
 * with the usage text when the count is wrong. Any standard exception thrown from a handler is
 * caught in main, printed to standard error and turned into exit status 1, while success returns
 * 0. Only the sheet command starts a QGuiApplication, before it loads and renders its sections.
 */
#include "tools/ArtCompiler.h"
#include "tools/ArtRecipeRegistry.h"
#include "tools/BmpWriter.h"
#include "tools/ArtError.h"
#include "tools/ContactSheet.h"
#include "tools/FileIo.h"
#include "tools/HicolorIcons.h"
#include "tools/IconResource.h"
#include "tools/InstallerPicture.h"
#include "tools/Manifest.h"
#include "tools/XpmReader.h"

#include <QGuiApplication>

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* usage =
    "usage: artc compile <manifest> <source-dir> <recipe-folder> <output-dir>\n"
    "       artc sheet <out.png> <title> <manifest> <output-dir> [<title> <manifest> <output-dir>]...\n"
    "       artc hicolor <output-dir> <icon-name> <drawing.xpm>...\n"
    "       artc icon-resource <in.ico> <image-id> <out-group> <out-image>\n"
    "       artc installer-picture <out.bmp>\n";

// Placeholders only produce a warning, and the run still exits with 0.
int Compile(const std::vector<std::string>& args)
{
    if (args.size() != 4)
        throw ArtError(usage);
    ArtCompiler compiler(args[1], args[2], args[3]);
    const std::vector<std::string> placeholders = compiler.CompileAll(Manifest::Load(args[0]));
    if (!placeholders.empty())
        std::cerr << "artc: warning: " << placeholders.size() << " placeholder(s) in " << args[3] << "\n";
    return 0;
}

int Sheet(int argc, char** argv, const std::vector<std::string>& args)
{
    // The command needs the output path followed by one or more whole triples of title, manifest
    // and output directory, so it takes 4, 7 or 10 arguments and so on.
    if (args.size() < 4 || (args.size() - 1) % 3 != 0)
        throw ArtError(usage);
    // The application object lives until the function returns, so it exists while the sections
    // load, render and save.
    QGuiApplication app(argc, argv);
    std::vector<ContactSheet::Section> sections;
    for (std::size_t i = 1; i < args.size(); i += 3)
        sections.push_back(ContactSheet::Load(QString::fromStdString(args[i]), QString::fromStdString(args[i + 1]),
                                              QString::fromStdString(args[i + 2])));
    if (!ContactSheet::Render(sections).save(QString::fromStdString(args[0]), "PNG"))
        throw ArtError("cannot write " + args[0]);
    return 0;
}

int Hicolor(const std::vector<std::string>& args)
{
    if (args.size() < 3)
        throw ArtError(usage);
    std::vector<ArtImage> drawings;
    // The drawings keep their command-line order, and HicolorIcons picks among them by index.
    for (std::size_t i = 2; i < args.size(); ++i)
        drawings.push_back(XpmReader::Read(FileIo::ReadText(args[i]), args[i]));
    // The command takes the output directory first and the icon name second, while WriteAll takes
    // them the other way round.
    HicolorIcons::WriteAll(drawings, args[1], args[0]);
    return 0;
}

int IconResources(const std::vector<std::string>& args)
{
    if (args.size() != 4)
        throw ArtError(usage);
    const std::string text = FileIo::ReadText(args[0]);
    // stoi throws on text that does not begin with a number, and main reports that as an error.
    const int id = std::stoi(args[1]);
    if (id < 1 || id > 0xFFFF)
        throw ArtError("a resource number lies between 1 and 65535, not " + args[1]);
    // After the range check the number fits in 16 bits, so the cast keeps its value.
    const IconResource::Parts parts = IconResource::Split(Bytes(text.begin(), text.end()), static_cast<std::uint16_t>(id));
    FileIo::Write(args[2], parts.group);
    FileIo::Write(args[3], parts.image);
    return 0;
}

// The Windows installer's side picture, from the pet's face recipe.
int InstallerPictureFile(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        throw ArtError(usage);
    // The face comes from a compiled-in recipe, not from a file, so the command takes only the
    // output path.
    const ArtRecipeRegistry::Recipe* face = ArtRecipeRegistry::Find("pet", "face");
    if (face == nullptr)
        throw ArtError("this art compiler has no recipe for the pet's face");
    // Calling the recipe draws the face, and Compose centres it on the strip before it is written
    // as a true-colour bitmap.
    FileIo::Write(args[0], BmpWriter::WriteTrueColour(InstallerPicture::Compose((*face)()), args[0]));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc < 2)
            throw ArtError(usage);
        const std::string command = argv[1];
        // args leaves out the program name and the command, so each handler sees only its own
        // arguments.
        const std::vector<std::string> args(argv + 2, argv + argc);
        if (command == "compile")
            return Compile(args);
        if (command == "sheet")
            return Sheet(argc, argv, args);
        if (command == "hicolor")
            return Hicolor(args);
        if (command == "icon-resource")
            return IconResources(args);
        if (command == "installer-picture")
            return InstallerPictureFile(args);
        throw ArtError(usage);
    } catch (const std::exception& error) {
        std::cerr << "artc: error: " << error.what() << "\n";
        return 1;
    }
}
