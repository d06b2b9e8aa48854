#pragma once

#include "pet/core/BasicClickSoundChoice.h"

#include <filesystem>

// The click's choice over the file system's own names (BasicClickSoundChoice).
using ClickSoundChoice = BasicClickSoundChoice<std::filesystem::path>;
