#pragma once

#include <string>

// The XDG base directory rules for the game's own folder: $XDG_STATE_HOME
// (or ~/.local/state) and $XDG_DATA_HOME (or ~/.local/share), each with
// "zarnel" under it. A variable that is unset, empty or not an absolute path
// is ignored, as the rules say. Empty, with *problem set, when neither the
// variable nor $HOME gives a folder.
std::string XdgStateFolder(std::string* problem);
std::string XdgDataFolder(std::string* problem);
