#pragma once

// Every picture of the pet's art by the name both skins know it by; each skin reads them its own
// way (Qt resources, the program's resources).
enum class PetPicture {
    Face,        // P1, the window's face, 140 x 170
    SmallUp,     // P3, QUIT and RESET released
    SmallDown,   // P4, pressed
    ButtonUp,    // P5, the care buttons released
    ButtonDown,  // P6, pressed
    NibbetRight, // P7
    NibbetLeft,  // P8
    FatLeft,     // P9
    FatRight,    // P10
    Gun,         // P11
    Glove,       // P12
    Candy,       // P13
    Poop,        // P14
    Scratch,     // P15, the death overlay
    Zibble,      // the about box's friend
};
