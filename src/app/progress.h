#pragma once

#include <SDL.h>

#include <string>

#include "app/notice.h"
#include "app/save_timing.h"
#include "app/start_choice.h"
#include "store/history_lines.h"
#include "store/records.h"
#include "store/saved_game.h"
#include "store/slots.h"

class Game;

// Keeps the player's work between runs: the game in progress, given back at
// the next start, and the records and settings. The game tells it what
// happens, and it decides what to save and when: a deal, a move (undo and
// redo too), the pause screen, the info display switched and the end of
// the game at once; another point selected, or the view coming to rest,
// with the next move or 2 s on (SaveTiming). What a save writes goes to the
// disk on the writer's thread, so that no frame waits for it. What the
// player should know of the files it tells the game's menu (Menu::Tell).
//
// Only one copy of the game writes: the first to take the state folder's
// lock. A later one plays without saving, and says so.
class Progress {
public:
    // Takes the lock, reads the records and settings (the info display's
    // setting goes to the puzzle) and the saved game, then starts the
    // writer, whose the files are from then on. The files live in the
    // game's fileFolder if set, else where the platform keeps them, through
    // the game's files if set, else the machine's own.
    explicit Progress(Game* game);
    // Waits for the last write, at most 2 s (see Finish).
    ~Progress();

    // Puts the saved game, if there is a good one that the start asks for
    // (StartTakesBack), into the puzzle: true when the puzzle now holds it,
    // active. Any other stays on file until the next deal's first move, so
    // that a game left at once loses nothing.
    bool Resume(const StartChoice& choice);

    // What happened in play, as the game tells it.
    void Dealt();
    // A move ended, undone or redone, or a solve arrived; solved when it
    // opened the solved screen.
    void Moved(bool solved);
    void Selected();    // another point is selected
    void CameToRest();  // the view stopped easing toward the graph
    void Zoomed();      // the player zoomed or panned the view
    void Paused();      // the pause screen opened
    void InfoSwitched();
    // A setting of the records changed: saved, and put to use.
    void SettingsChanged();
    void Helped();      // Solve was used on this deal
    void Solved();      // the solved screen opened
    void GaveUp();      // "Main Menu" on the pause screen
    // A replay is watched from now on (or no longer): the puzzle is not the
    // player's, and nothing of it is saved or counted; the game on file
    // stays as it is.
    void Watching(bool on);
    // The machine may run no further frame (the game ends, the page is
    // hidden or closed): saves the game in progress now, if it changed.
    void SaveNow();
    // Another copy of the game has the files now: nothing more is written
    // until TakeOver.
    void Yield();
    // Takes the files over: the lock again, and the newest records and
    // game on file read afresh; true, with the puzzle holding the saved
    // game, when there is one.
    bool TakeOver();

    // Once a frame: a save that waits is made once its time has come, and
    // the writer's results are reported.
    void Update(Uint32 frameTime);
    // Waits until the writer has done what it was given, for at most ms
    // milliseconds, and reports how it went.
    void Settle(Uint32 ms);
    // At the end: the last write is waited for, at most 2 s, with a notice
    // if it could not finish; then the lock is let go.
    void Finish();

    Game* owner; // borrowed: the game that created this object
    Records records;

private:
    Progress(const Progress&);
    Progress& operator=(const Progress&);

    // The folders, the pairs of files and their writer, together: a writer
    // still at work when the game ends is left to it with all it uses.
    struct Disk;

    // Reads the records and the saved game, while the files are this
    // thread's: before the writer starts, or once it has stopped.
    void ReadFiles();
    // Reads a pair's copies: the newest good one that decode takes goes to
    // *into, and its body to *copyBody if given. Damaged ones are set aside and
    // told; a pair that this run cannot write is told too. False when there
    // is none.
    typedef bool (*Decode)(const std::string& body, Uint32 version, void* into, std::string* why);
    bool ReadNewest(int kind, Decode decode, void* into, std::string* copyBody);
    void SaveGame();
    void DropGame();
    // Writes the records, with the info display's setting as it is now.
    void SaveRecords();
    // Puts the settings of the records to use: the info display, how A moves.
    void ApplySettings();
    // Tells the game what the writer did since the last call.
    void Report();
    // The first failure to save of the run, told once.
    void CannotSave(const std::string& problem);
    void Tell(const Notice& notice);

    Disk* disk;             // owned, or left to the writer's thread
    int lockHandle;         // of the state folder's lock, or -1
    bool haveFolders;       // the machine has places for the files
    bool canSave;           // this copy writes: there are folders, and no other copy has the lock
    bool writes[2];         // each kind is still written: it read whole, and nobody else wrote it
    std::string noSave;     // why not
    bool warned;            // a failure to save has been told
    bool gameOnFile;        // a saved game may be on file
    bool ended;             // this deal is solved: nothing more to save
    bool yielded;           // another copy has the files
    bool holding;           // the saved game on file waits for this deal's first move
    bool watching;          // the puzzle is a replay watched
    SaveTiming timing;      // a change that waits for the next save
    bool found;             // onFile holds the newest good saved game read
    SavedGame onFile;       // as the last read found it
    std::string saved;      // the body last written or read for this game
    std::string body;       // scratch
    SavedGame current;      // scratch: the game in play, to save
    HistoryLines historyLines; // kept between saves
};
