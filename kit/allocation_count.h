#pragma once

// Counts the program's C++ allocations (operator new and delete), which are
// the game's own: SDL and its libraries allocate with malloc. Linking this
// replaces the global operator new and delete of the whole program.

namespace kit {

// Calls of operator new since the program started.
unsigned long NewCalls();
// Blocks from operator new not yet given back to operator delete.
long LiveAllocations();

} // namespace kit
