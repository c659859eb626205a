/*
 * Keeps the text of a move list in step with the list by rewriting only its changed tail. Update
 * cuts the lines that Dropped finds gone from the front, keeps the longest matching run, and
 * appends the rest. The three members change together: ends[i] is the offset just past the line of
 * moves[i].
 */
#include "store/history_lines.h"

#include <string.h>

#include "store/line_reader.h"

namespace {

// Bit for bit, as the lines write them.
bool Same(const Move& a, const Move& b)
{
    // With ==, 0 and -0 would match though their lines differ.
    return a.node == b.node && a.joined == b.joined && memcmp(&a.fromX, &b.fromX, sizeof a.fromX) == 0 &&
           memcmp(&a.fromY, &b.fromY, sizeof a.fromY) == 0 && memcmp(&a.toX, &b.toX, sizeof a.toX) == 0 &&
           memcmp(&a.toY, &b.toY, sizeof a.toY) == 0;
}

} // namespace

void AppendMoveLine(std::string* out, const Move& move)
{
    AppendWord(out, "move");
    AppendUnsigned(out, (Uint32)move.node);
    AppendBits(out, move.fromX);
    AppendBits(out, move.fromY);
    AppendBits(out, move.toX);
    AppendBits(out, move.toY);
    AppendUnsigned(out, move.joined ? 1 : 0);
    EndLine(out);
}

size_t HistoryLines::Dropped(const std::vector<Move>& now) const
{
    if (now.empty() || moves.empty() || Same(moves[0], now[0]))
        return 0;
    // The first place where the new history's first two moves stand.
    for (size_t d = 1; d < moves.size(); d++) {
        // One match is enough when either side has no second move; a wrong guess only costs lines
        // written again.
        if (Same(moves[d], now[0]) && (d + 1 == moves.size() || now.size() < 2 || Same(moves[d + 1], now[1])))
            return d;
    }
    return 0;
}

void HistoryLines::Update(const std::vector<Move>& now)
{
    size_t drop = Dropped(now);
    if (drop > 0) {
        // With ends 40, 80 and 120, dropping one move leaves 40 and 80.
        size_t cut = ends[drop - 1];
        text.erase(0, cut);
        moves.erase(moves.begin(), moves.begin() + (long)drop);
        ends.erase(ends.begin(), ends.begin() + (long)drop);
        for (size_t i = 0; i < ends.size(); i++)
            ends[i] -= cut;
    }
    size_t keep = 0;
    while (keep < moves.size() && keep < now.size() && Same(moves[keep], now[keep]))
        keep++;
    text.resize(keep > 0 ? ends[keep - 1] : 0);
    moves.resize(keep);
    ends.resize(keep);
    for (size_t i = keep; i < now.size(); i++) {
        AppendMoveLine(&text, now[i]);
        moves.push_back(now[i]);
        ends.push_back(text.size());
    }
}
