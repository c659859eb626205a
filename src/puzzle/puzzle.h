#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "app/gnu_random.h"
#include "geometry/segment_set.h"
#include "puzzle/crossings.h"
#include "puzzle/graph_edges.h"
#include "puzzle/move_history.h"
#include "puzzle/node.h"
#include "puzzle/playback.h"
#include "puzzle/slot_table.h"
#include "puzzle/tlist.h"
#include "render/boxed_text.h"
#include "rules/limits.h"
#include "store/deal.h"
#include "store/score.h"

class Game;
struct Replay;
struct SavedGame;

enum PuzzleDirection {
    PUZZLE_UP = 0,
    PUZZLE_LEFT = 1,
    PUZZLE_RIGHT = 2,
    PUZZLE_DOWN = 3
};

// The graph in play, its selection cursor and the view offset that follows it.
// Nodes are ordered by their slot in nodes (creation order), which decides
// from which endpoint an edge is taken: the crossing test takes each edge
// from its later endpoint, the drawing from its earlier one.
class Puzzle {
public:
    // Inactive, no graph, 6 points.
    explicit Puzzle(Game* owner);
    // Leaves the graph alone: its owner discards it first (Game::Stop does).
    ~Puzzle();

    // Replaces the graph with a random planar one of n nodes
    // (fewestPoints..mostPoints).
    void Generate(Uint32 n);
    // A new graph of pointCount nodes scrambled onto the deal's circle
    // (dealRadius), node 0 selected, the view centred on the origin.
    void NewPuzzle();
    // The graph and its scramble: Generate, then the nodes in a random
    // order around the circle.
    void Scramble();
    void SetActive(bool on);
    // Destroys the graph, if any.
    void Discard();

    // Once per frame: spin, keys, view easing, pause.
    void Update();
    // Moves the selected node by frameTime * 0.0007 world units, or not at
    // all if it would end edgeMargin or less inside the view's edge.
    void MoveSelected(unsigned direction);
    // Selects the nearest node within the direction's cone.
    void SelectToward(unsigned direction);
    // Aims the view at the middle of the box around the graph and the origin.
    void UpdateTarget();
    // True when no two edges without a shared endpoint cross.
    bool IsCrossingFree();

    // Edges, rims, faces and the cursor, in world space; while crossings
    // are shown, crossing edges in palette colour 5 and the counter.
    void Draw();

    // Pointer play, once per frame before the keys: grabs the point under a
    // fresh press, drags it, lets it go. True while the pointer holds a point
    // and in the frame it lets go: the keys then neither move nor reselect.
    bool UpdatePointer();
    // The node whose drawn disk, or the touch allowance around it, holds the
    // screen pixel; the nearest centre wins, ties keep the earlier node.
    // Null if none.
    Node* NodeAt(int px, int py);
    // Moves the grabbed node to follow the pointer at screen pixel (px, py),
    // clamped edgeMargin inside the view's edges.
    void DragTo(int px, int py);
    // Ends a grab as letting go of A does: the view aims at the graph and a
    // crossing-free graph shows the solved screen.
    void LetGo();
    // Ends a grab without the solved check, for the pause screen.
    void DropGrab();

    // Player aids on the buttons the plain game leaves alone (B, X, Y, L, R,
    // SELECT); the pointer starts and ends its moves through BeginMove and
    // EndMove too.

    // A move of the selected node starts (select the node first): notes
    // where it stands.
    void BeginMove();
    // The move ends: recorded for undo if the node stands elsewhere now.
    void EndMove();
    // Takes back the last move, or makes the last one taken back again; then
    // as after letting go of A. Nothing happens when there is none.
    void Undo();
    void Redo();
    // Undo when back, else Redo.
    void Step(bool back);
    // Puts the node in that slot at (x, y), selects it, aims the view and
    // shows "Well Done!" if no edges cross.
    void PlaceAndSelect(int slot, float x, float y);
    // Puts the points of a step of the history (count moves from first)
    // where it found them (back) or where it left them.
    void ReplayStep(size_t first, size_t count, bool back);
    // Puts the node in that slot at (x, y), and nothing more.
    void PutNode(int slot, float x, float y);
    // After a step of several moves (a solve, undone or redone): aims the
    // view and shows "Well Done!" if no edges cross.
    void AimAndCheck();

    // Solve, on L and R together: every point glides to its place on the
    // circle in the order of the dealt strip's outline, where no edges
    // cross. One move; the solve with help counts in no records.
    void StartSolve();
    // One frame of the glide, frameTime milliseconds on; at its end the
    // points are in place and the move is recorded.
    void Glide();
    // Selects the node steps places on clockwise about the middle of the
    // graph (1: the next, -1: the previous).
    void SelectAround(int steps);
    // The info display, while SELECT shows it: "Crossings: N" in the
    // top-left corner, the moves against par and the time played in the
    // top-right one.
    void DrawInfo();
    // Opens the solved screen and counts the solve.
    void ShowSolved();

    // Zoom and pan (puzzle/pan.cpp), beside the view's window of height 1,
    // which goes on following the graph as ever.

    // Once a frame after the keys: the wheel zooms around the pointer;
    // zoomed in, the view follows a point that the keys selected or put
    // elsewhere (from, fromX, fromY: the selection as the frame began),
    // unless the pointer had the frame (pointed), and eases.
    void UpdateZoom(const Node* from, float fromX, float fromY, bool pointed);
    // Y with up or down: steps levels deeper (or back, negative) around the
    // selected point.
    void ZoomKeys(int steps);
    // Zooms to the level around screen pixel (px, py), the pointer's.
    void ZoomAtPixel(int level, int px, int py);
    // After a key move, zoomed in: the view goes along with a point that
    // comes near its edge in that direction.
    void PanWithMove(unsigned direction);
    // A press on no point, zoomed in: the pointer drags the view, true. At
    // level 0 nothing happens, false.
    bool StartPan();
    // The pointer drags the view on, until it lets go.
    void UpdatePan();
    // The drag of the view ends where it is.
    void EndPan();

    // A daily puzzle dealt on its own day: its solve counts in the run.
    bool OnItsDay() const { return deal.daily && dealtOn == deal.day; }

    // Watching a replay (puzzle/watching.cpp). Deals the replay's deal and
    // plays its moves back, or with par the par's own plan for that deal:
    // the kept points stay and each other point glides into its gap. B goes
    // back to from (SCREEN_MAIN, SCREEN_RECORDS, SCREEN_DAY, or
    // SCREEN_SOLVED kept aside by the menu), and a puzzle in play then is
    // given back as it was. Nothing of it is saved or counted.
    void Watch(const Replay& replay, bool par, int from);
    // Once a frame while watching, in place of play: START pauses, R and L
    // step a move on and back (and pause), B ends it; the view follows the
    // graph after each move as after letting go of A.
    void UpdateWatching();
    // A move back from the end of a replay watched: its end screen closes.
    void WatchBack();
    // B: back to where watching started (see Watch).
    void StopWatching();
    // What was before watching, the generator and the next deal, as it was;
    // the puzzle in play then dropped. Nothing is shown.
    void LeaveWatching();
    // "Move 5 of 22" in the top-left corner, and the keys in the top-right.
    void DrawWatching();
    // This puzzle as a replay: its deal, and the moves done with help as
    // the score says. False where there is none: a deal an earlier version
    // saved, or a history that lost its oldest moves.
    bool TakeReplay(Replay* replay);
    // The same as a code (store/replay.h).
    bool ReplayCode(std::string* code);

    // The puzzle in play as a saved game keeps it, every float bit for bit.
    void Capture(SavedGame* game);
    // Plays the saved game from where it was, active: the game must have
    // passed DecodeGame (or come from Capture).
    void Restore(const SavedGame& game);

    // Borrowed: the game that created this object. Through it the puzzle
    // opens the menu's screens while the menu's buttons deal new puzzles: a
    // circle kept because the order of those calls is the game's.
    Game* owner;
    TTypedList<Node>* nodes; // owning; null while inactive
    Node* selected;          // borrowed from nodes
    float spin;              // cursor rotation, radians
    int active;
    float offsetX, offsetY;  // world point the view is centred on
    float targetX, targetY;  // world point the view eases toward
    Uint32 pointCount;       // size of the next puzzle
    bool grabbed;            // the pointer holds selected
    float grabX, grabY;      // selected minus the pointer, in world units, at the grab
    MoveHistory history;     // moves of this puzzle, for undo and redo
    Crossings crossings;     // up to date while shown
    SlotTable slots;         // IsCrossingFree's: each node's slot
    SegmentSet checked;      // IsCrossingFree's: the edges, each from its later endpoint
    GraphEdges drawnEdges;   // Draw's: the edges in the order it draws them
    std::vector<float> screenX, screenY; // Draw's: each node's place on the screen
    BoxedText countText;     // "Crossings: N", composed on its box
    BoxedText movesText;     // the moves and the time played
    int showInfo;       // SELECT toggles the info display; kept across runs
    // What the next deal is besides its size: while dailyNext, the daily
    // puzzle of dayNext, whose every deal reseeds from the day.
    bool dailyNext;
    Uint32 dayNext;          // days since 1970-01-01, UTC
    // How this deal came about, with its par (puzzle/par.h), and how play
    // of it has gone.
    Deal deal;
    Score score;
    // The day this run dealt it or took it back from a saved game.
    Uint32 dealtOn;
    // Deals so far, counting up: tells a new puzzle (Reset, New game) from
    // the same one resumed, for the page's words.
    Uint32 deals;
    bool viewEasing;         // the view moved in the last update
    bool gliding;            // a solve is under way
    Uint32 glided;           // milliseconds of the glide so far
    float glideFromX[mostPoints], glideFromY[mostPoints];
    float glideToX[mostPoints], glideToY[mostPoints];
    bool panning;            // the pointer drags the zoomed view
    float panGrabX, panGrabY; // world point the pointer holds while panning
    // A replay is watched: not the player's puzzle.
    bool watching;
    int watchedFrom;     // the screen B goes back to
    bool watchSolved;    // the replay ended with no crossing
    bool still;          // it ended and the view came to rest: nothing moves
    Playback playback;
    BoxedText watchText; // "Move 5 of 22"
    BoxedText watchKeys; // what the keys do
    // What watching set aside: the generator, the next deal, and the
    // puzzle in play, if any (owned).
    GnuRandom keptRandom;
    Uint32 keptPoints;
    bool keptDaily;
    Uint32 keptDay;
    SavedGame* keptGame;

private:
    // Owns or borrows through raw pointers: a copy would free twice.
    Puzzle(const Puzzle&);
    Puzzle& operator=(const Puzzle&);
};
