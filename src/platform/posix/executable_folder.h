#pragma once

#include <string>

// The folder holding the running program, from /proc/self/exe, with its
// closing slash ("/usr/games/"); empty where /proc cannot tell.
std::string ExecutableFolder();
