/*
 * Whole-file reads and writes in binary mode, so bytes pass unchanged; each failure becomes an
 * ArtError naming the path.
 */
#include "tools/FileIo.h"

#include "tools/ArtError.h"

#include <filesystem>
#include <fstream>
#include <sstream>

bool FileIo::Exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

std::string FileIo::ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ArtError("cannot read " + path);
    std::ostringstream text;
    // rdbuf copies the whole file in one step.
    text << in.rdbuf();
    return text.str();
}

void FileIo::Write(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One check after writing catches both a file that would not open and a failed write.
    if (!out)
        throw ArtError("cannot write " + path);
}

void FileIo::WriteText(const std::string& path, const std::string& text)
{
    Write(path, Bytes(text.begin(), text.end()));
}
