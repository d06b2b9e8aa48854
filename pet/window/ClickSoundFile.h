#pragma once

#include <QString>

// Where "click.wav" is found, looked up afresh at every click: first the current directory,
// then beside the installed program. Empty when it is in neither place.
namespace ClickSoundFile {

constexpr const char* kName = "click.wav";

QString Find();

} // namespace ClickSoundFile
