#pragma once

#include <QString>
#include <QStringList>

// Where "click.wav" is found, looked up afresh at every click: first the current directory,
// then beside the installed program.
namespace ClickSoundFile {

constexpr const char* kName = "click.wav";

// The absolute paths of every existing "click.wav", in lookup order.
QStringList Candidates();

// The first candidate; empty when there is none.
QString Find();

} // namespace ClickSoundFile
