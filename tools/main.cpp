#include "ArtCompiler.h"
#include "ArtError.h"
#include "ContactSheet.h"
#include "Manifest.h"

#include <QGuiApplication>

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* usage =
    "usage: artc compile <manifest> <source-dir> <recipe-folder> <output-dir>\n"
    "       artc sheet <out.png> <title> <manifest> <output-dir> [<title> <manifest> <output-dir>]...\n";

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
    if (args.size() < 4 || (args.size() - 1) % 3 != 0)
        throw ArtError(usage);
    QGuiApplication app(argc, argv);
    std::vector<ContactSheet::Section> sections;
    for (std::size_t i = 1; i < args.size(); i += 3)
        sections.push_back(ContactSheet::Load(QString::fromStdString(args[i]), QString::fromStdString(args[i + 1]),
                                              QString::fromStdString(args[i + 2])));
    if (!ContactSheet::Render(sections).save(QString::fromStdString(args[0]), "PNG"))
        throw ArtError("cannot write " + args[0]);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc < 2)
            throw ArtError(usage);
        const std::string command = argv[1];
        const std::vector<std::string> args(argv + 2, argv + argc);
        if (command == "compile")
            return Compile(args);
        if (command == "sheet")
            return Sheet(argc, argv, args);
        throw ArtError(usage);
    } catch (const std::exception& error) {
        std::cerr << "artc: error: " << error.what() << "\n";
        return 1;
    }
}
