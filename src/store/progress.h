#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "store/history_lines.h"
#include "store/records.h"
#include "store/saved_game.h"
#include "store/slots.h"

class Game;

// Keeps the player's work between runs: the game in progress (saved when it
// is dealt, after every move and every change of the selected point, when
// the pause screen opens, and when the game ends or the machine may stop
// it; given back at the next start), and the records and
// settings. Reads the puzzle and the menu once a frame, after they have
// acted; never writes in a frame where nothing changed. A file that cannot
// be written costs one warning per run, and play goes on.
class Progress {
public:
    // Reads the records and settings; the info display's setting goes to
    // the puzzle. The files live in the game's fileFolder if set, else where
    // the platform keeps them.
    explicit Progress(Game* owner);

    // Puts the saved game, if there is a good one and the player chose no
    // seed, into the puzzle: true when the puzzle now holds it, active.
    bool Resume();
    // Once a frame, after the puzzle's update: saves, ends or records the
    // game as the frame's changes ask.
    void Update();
    // Saves the game in progress now if it changed: the machine may run no
    // further frame (the page is hidden or closed).
    void Keep();

    Game* owner; // borrowed: the game that created this object
    Records records;

private:
    Progress(const Progress&);
    Progress& operator=(const Progress&);

    // Sets the damaged files aside and says so in one line: what names the
    // record, recovered whether an earlier copy was used instead.
    void Report(SlotPair* slots, const char* what, const std::vector<SlotPair::Damage>& damaged,
                bool recovered);
    // The newest good records on file, if any, into records.
    void ReadRecords(bool report);
    void SaveGame();
    void DropGame();
    // Brings the records on file up to date: the info display's setting, and
    // the puzzle's solve when solved.
    void ChangeRecords(bool solved);
    void Warn(const std::string& problem);
    // The counters of the puzzle as they are now, so that Update acts only
    // on what changes after.
    void Notice();

    SlotPair gameSlots;
    SlotPair recordSlots;
    bool canSave;       // there is a folder for the files
    std::string noFolder; // why not
    bool warned;
    bool gameOnFile;    // a saved game may be on file
    std::string saved;  // the body last written or read for this game
    std::string body;   // scratch
    SavedGame game;     // scratch
    HistoryLines historyLines; // kept between saves

    // What the puzzle and menu were at the last update.
    Uint32 deals, moves, solves;
    const void* selected; // only compared
    int screen, active, info;
    float offsetX, offsetY; // the view
    bool viewMoving;
    bool ended;         // the puzzle of this deal is solved: nothing more to save
};
