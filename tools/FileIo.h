#pragma once

#include "tools/Bytes.h"

#include <string>

// Whole-file reads and writes that fail loudly.
class FileIo {
public:
    static bool Exists(const std::string& path);
    static std::string ReadText(const std::string& path);
    static void Write(const std::string& path, const Bytes& bytes);
    static void WriteText(const std::string& path, const std::string& text);
};
