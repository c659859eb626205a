/*
 * Turns a game in progress into lines of text and back. EncodeGame writes the lines in one fixed
 * order, leaving out those whose value is unknown or does not apply, and DecodeGame reads them in
 * that same order, so a change to one needs the same change in the other. The size comes first
 * because it bounds the slots, links and par after it. Decoding checks each value as it is read,
 * then the links as a whole through LinksHold, and last how the history's steps fall.
 */
#include "store/saved_game.h"

#include "store/field.h"
#include "store/history_lines.h"
#include "store/line_reader.h"

// The vectors start empty, so selected 0 names a node only once a deal or a decoded body has
// filled them.
SavedGame::SavedGame()
    : selected(0), offsetX(0), offsetY(0), targetX(0), targetY(0), done(0), showInfo(false),
      zoom(0), zoomX(0), zoomY(0)
{
}

// Replaces whatever body held. With lines given, the history's text comes from that object,
// brought up to date here; with null each move is written afresh. Both must give the same text, as
// DecodeGame has one way to read it.
void EncodeGame(const SavedGame& game, std::string* body, HistoryLines* lines)
{
    const Deal& deal = game.deal;
    body->clear();
    AppendLine(body, "size", deal.size);
    AppendLine(body, "selected", game.selected);
    AppendWord(body, "view");
    AppendBits(body, game.offsetX);
    AppendBits(body, game.offsetY);
    AppendBits(body, game.targetX);
    AppendBits(body, game.targetY);
    EndLine(body);
    AppendLine(body, "played", game.score.played);
    AppendLine(body, "moves", game.score.moves);
    AppendLine(body, "info", game.showInfo ? 1 : 0);
    AppendLine(body, "helped", game.score.helped ? 1 : 0);
    // The seed is known for every game this version deals; only a game
    // first read from an earlier version's save lacks it, the values drawn
    // before the deal, or its par.
    if (deal.seedKnown)
        AppendLine(body, "seed", deal.seed);
    if (deal.drawnKnown)
        AppendLine(body, "drawn", deal.drawn);
    if (deal.daily)
        AppendLine(body, "daily", deal.day);
    if (deal.parKnown)
        AppendLine(body, "par", deal.par);
    // Level 0 is told by the missing line: DecodeGame refuses a zoom line that says 0.
    if (game.zoom) {
        AppendWord(body, "zoom");
        AppendUnsigned(body, game.zoom);
        AppendBits(body, game.zoomX);
        AppendBits(body, game.zoomY);
        EndLine(body);
    }
    AppendWord(body, "outline");
    for (Uint32 i = 0; i < deal.size; i++)
        AppendUnsigned(body, (Uint32)deal.outline[i]);
    EndLine(body);
    // A node's links run to the end of its line with no count before them, so nothing else can be
    // added after them.
    for (Uint32 i = 0; i < deal.size; i++) {
        AppendWord(body, "node");
        AppendBits(body, game.x[i]);
        AppendBits(body, game.y[i]);
        for (size_t a = 0; a < game.links[i].size(); a++)
            AppendUnsigned(body, (Uint32)game.links[i][a]);
        EndLine(body);
    }
    AppendWord(body, "history");
    AppendUnsigned(body, (Uint32)game.history.size());
    AppendUnsigned(body, game.done);
    EndLine(body);
    if (lines) {
        lines->Update(game.history);
        *body += lines->Text();
        return;
    }
    for (size_t m = 0; m < game.history.size(); m++)
        AppendMoveLine(body, game.history[m]);
}

namespace {


// The next word is a world coordinate a game can have.
bool Coordinate(LineReader& in, float* value)
{
    // Finite goes first because InField looks at the value it has just stored.
    return in.Finite(value) && InField(*value);
}

// A graph a deal can make: links to other nodes only, each once each way
// round, every node on two edges at least (on one, of two nodes), and no
// more edges than the 2n - 3 of a strip of triangles.
bool LinksHold(const SavedGame& game, std::string* why)
{
    // Every link must already be below size, as DecodeGame sees to, since each is used as an index
    // below.
    Uint32 size = game.deal.size;
    // Counts the ends of edges, so an edge between nodes 0 and 3 adds two, one from each list.
    size_t ends = 0;
    size_t fewest = size == 2 ? 1 : 2;
    for (Uint32 i = 0; i < size; i++) {
        const std::vector<int>& links = game.links[i];
        ends += links.size();
        if (links.size() < fewest)
            return Fail(why, "a node on too few edges");
        for (size_t a = 0; a < links.size(); a++) {
            int j = links[a];
            if (j == (int)i)
                return Fail(why, "a node linked to itself");
            // Looks only at the links before this one, which is enough to meet each pair once.
            for (size_t b = 0; b < a; b++) {
                if (links[b] == j)
                    return Fail(why, "a link made twice");
            }
            const std::vector<int>& back = game.links[(size_t)j];
            bool mutual = false;
            for (size_t b = 0; b < back.size() && !mutual; b++)
                mutual = back[b] == (int)i;
            if (!mutual)
                return Fail(why, "a link one way only");
        }
    }
    // By now every link has its one counterpart, so ends is even and half of it is the number of
    // edges. For 4 nodes the limit is 5: 10 ends pass, while 12, every node linked to every other,
    // make 6 edges and are refused.
    if (ends / 2 > 2 * (size_t)size - 3)
        return Fail(why, "more edges than a puzzle has");
    return true;
}

} // namespace

// Fills *game as it reads, so after false it holds a mix of new and old values and must not be
// played.
bool DecodeGame(const std::string& body, Uint32 version, SavedGame* game, std::string* why)
{
    LineReader in(body);
    Deal& deal = game->deal;
    Score& score = game->score;
    // Clears what an earlier use left, since the optional lines below may not set their values.
    deal = Deal();
    Uint32 info;
    if (!in.NextLine() || !in.Word("size") || !in.Unsigned(mostPoints, &deal.size) ||
        !in.LineEnd() || deal.size < (Uint32)fewestPoints)
        return Fail(why, "no size a deal can have");
    // A slot is at most n - 1: with 4 points, 0 to 3.
    Uint32 n = deal.size;
    if (!in.NextLine() || !in.Word("selected") || !in.Unsigned(n - 1, &game->selected) ||
        !in.LineEnd())
        return Fail(why, "no selected node");
    if (!in.NextLine() || !in.Word("view") || !Coordinate(in, &game->offsetX) ||
        !Coordinate(in, &game->offsetY) || !Coordinate(in, &game->targetX) ||
        !Coordinate(in, &game->targetY) || !in.LineEnd())
        return Fail(why, "no view in reach");
    if (!in.NextLine() || !in.Word("played") || !in.Unsigned(0xFFFFFFFFu, &score.played) ||
        !in.LineEnd())
        return Fail(why, "no time played");
    if (!in.NextLine() || !in.Word("moves") || !in.Unsigned(0xFFFFFFFFu, &score.moves) ||
        !in.LineEnd())
        return Fail(why, "no move count");
    if (!in.NextLine() || !in.Word("info") || !in.Unsigned(1, &info) || !in.LineEnd())
        return Fail(why, "no info display setting");
    game->showInfo = info == 1;
    Uint32 helped;
    if (!in.NextLine() || !in.Word("helped") || !in.Unsigned(1, &helped) || !in.LineEnd())
        return Fail(why, "no word of help");
    score.helped = helped == 1;
    // The optional lines are tried in the order EncodeGame writes them. One that is out of order,
    // or too new for the version, is not taken here and then fails as "no outline": a version 1
    // body with a seed line ends that way.
    deal.seedKnown = version >= 2 && in.NextLineIs("seed");
    if (deal.seedKnown && (!in.Unsigned(0xFFFFFFFFu, &deal.seed) || !in.LineEnd()))
        return Fail(why, "no seed");
    // Values drawn mean something only with the seed they were drawn from, so the line is read
    // only after a seed.
    deal.drawnKnown = version >= 3 && deal.seedKnown && in.NextLineIs("drawn");
    if (deal.drawnKnown && (!in.Unsigned(0xFFFFFFFFu, &deal.drawn) || !in.LineEnd()))
        return Fail(why, "no count of values drawn");
    deal.daily = version >= 2 && in.NextLineIs("daily");
    if (deal.daily && (!in.Unsigned(0xFFFFFFFFu, &deal.day) || !in.LineEnd()))
        return Fail(why, "no day");
    deal.parKnown = version >= 2 && in.NextLineIs("par");
    if (deal.parKnown && (!in.Unsigned(n, &deal.par) || !in.LineEnd()))
        return Fail(why, "a par past the points");
    // Without the line, the game is not zoomed in; level 0 is never written.
    game->zoom = 0;
    // These lie outside deal, so its reset above does not reach them.
    game->zoomX = game->zoomY = 0;
    if (version >= 3 && in.NextLineIs("zoom") &&
        (!in.Unsigned(SavedGame::maxZoom, &game->zoom) || game->zoom == 0 ||
         !Coordinate(in, &game->zoomX) || !Coordinate(in, &game->zoomY) || !in.LineEnd()))
        return Fail(why, "no zoom in reach");
    // The outline: every slot once.
    std::vector<bool> seen(n, false);
    if (!in.NextLine() || !in.Word("outline"))
        return Fail(why, "no outline");
    for (Uint32 i = 0; i < n; i++) {
        Uint32 slot;
        // The range is checked before seen is indexed. With 4 points, "2 0 3 1" passes and "2 0 2
        // 1" stops at the second 2; n different slots below n leave none out.
        if (!in.Unsigned(n - 1, &slot) || seen[slot])
            return Fail(why, "an outline that is not every node once");
        seen[slot] = true;
        deal.outline[i] = (int)slot;
    }
    if (!in.LineEnd())
        return Fail(why, "an outline that is not every node once");

    game->x.assign(n, 0.0f);
    game->y.assign(n, 0.0f);
    // Emptied lists matter here, as the links below are appended to them.
    game->links.assign(n, std::vector<int>());
    for (Uint32 i = 0; i < n; i++) {
        if (!in.NextLine() || !in.Word("node") || !Coordinate(in, &game->x[i]) ||
            !Coordinate(in, &game->y[i]))
            return Fail(why, "a node without a position in reach");
        while (in.MoreWords()) {
            Uint32 link;
            // A node can link to at most the n - 1 others, so a long line cannot grow the list
            // past that; repeats and links to itself are left to LinksHold.
            if (game->links[i].size() == n - 1 || !in.Unsigned(n - 1, &link))
                return Fail(why, "a link to a node that is not there");
            game->links[i].push_back((int)link);
        }
    }
    // Waits until all nodes are read, because a link's way back may stand on a later line.
    if (!LinksHold(*game, why))
        return false;

    Uint32 count;
    // The count is capped before it sizes the history, and done is capped by the count, so
    // history[done] exists whenever done is below it.
    if (!in.NextLine() || !in.Word("history") ||
        !in.Unsigned(HISTORY_MOVES, &count) || !in.Unsigned(count, &game->done) ||
        !in.LineEnd())
        return Fail(why, "no history");
    game->history.assign(count, Move());
    for (Uint32 m = 0; m < count; m++) {
        Move& move = game->history[m];
        Uint32 node, joined;
        if (!in.NextLine() || !in.Word("move") || !in.Unsigned(n - 1, &node) ||
            !Coordinate(in, &move.fromX) || !Coordinate(in, &move.fromY) ||
            !Coordinate(in, &move.toX) || !Coordinate(in, &move.toY) ||
            !in.Unsigned(1, &joined) || !in.LineEnd())
            return Fail(why, "a move that cannot be undone");
        move.node = (int)node;
        // A joined move belongs to the step of the move before it. With joined flags 0 1 1 0, done
        // may be 0, 3 or 4; 1 or 2 would split the first step and is refused below.
        move.joined = joined == 1;
    }
    // A step of joined moves begins with one that is not, and the moves
    // done end where a step does.
    if ((count > 0 && game->history[0].joined) ||
        (game->done < count && game->history[game->done].joined))
        return Fail(why, "a step of moves cut in two");
    // Text after the last counted move is refused, so a count too low for its lines does not pass
    // as a shorter history.
    if (!in.AtEnd())
        return Fail(why, "more than a game");
    return true;
}
