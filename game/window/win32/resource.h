#pragma once

// Resource numbers of Bonkadoo.exe. Icon group 1 (with icon 30001) and the version block come
// from the program's shared resource script.
#define IDI_PROGRAM 1

#define IDB_BACKGROUND 101

// Image1 to Image16: IDI_TARGET_FIRST + 0 to + 15.
#define IDI_TARGET_FIRST 201

#define IDC_MALLET 301
