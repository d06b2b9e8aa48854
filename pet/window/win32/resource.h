#pragma once

// Resource numbers of QUIBBLON.exe. Icon group 1 (with icon 30001) and the version block come
// from the program's shared resource script.
#define IDI_PROGRAM 1

#define IDB_FACE 101
#define IDB_SMALL_UP 102
#define IDB_SMALL_DOWN 103
#define IDB_BUTTON_UP 104
#define IDB_BUTTON_DOWN 105
#define IDB_NIBBET_RIGHT 106
#define IDB_NIBBET_LEFT 107
#define IDB_FAT_LEFT 108
#define IDB_FAT_RIGHT 109
#define IDB_GUN 110
#define IDB_GLOVE 111
#define IDB_CANDY 112
#define IDB_POOP 113
#define IDB_SCRATCH 114
#define IDB_ZIBBLE 115

#define IDC_CLICK 201
