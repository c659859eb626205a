#pragma once

#include <string>

// Where the desktop game finds its font "Vera.ttf", in this order: the
// working directory (as on the console), the folder of the game's own
// executable, then the system's Bitstream Vera Sans through fontconfig.
// Only regular files count. Returns the path to open ("Vera.ttf" for the
// working directory), or an empty string with *tried set to one line naming
// the places looked at.
std::string FindDesktopFont(std::string* tried);
