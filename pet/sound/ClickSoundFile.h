#pragma once

#include <QString>
#include <QStringList>

// Where "click.wav" is found, looked up afresh at every click: first the current directory, then
// beside the program, then the data folder of an installed program (share/quibblon, found from
// the program's own folder, so an installed tree can be moved as a whole).
namespace ClickSoundFile {

constexpr const char* kName = "click.wav";

// Every existing "click.wav", absolute and each named once, in lookup order.
QStringList Candidates();

// The first of the candidates; empty when there is none.
QString Find();

} // namespace ClickSoundFile
