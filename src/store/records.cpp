#include "store/records.h"

#include "store/line_reader.h"

const Uint32 Records::sizes[Records::sizeCount] = {6, 12, 24};

Records::Records() : showInfo(false)
{
    for (int i = 0; i < sizeCount; i++) {
        bySize[i].solved = 0;
        bySize[i].bestTime = 0;
        bySize[i].fewestMoves = 0;
    }
}

Records::Size* Records::For(Uint32 points)
{
    for (int i = 0; i < sizeCount; i++) {
        if (sizes[i] == points)
            return &bySize[i];
    }
    return 0;
}

bool Records::Solved(Uint32 points, Uint32 time, Uint32 moves)
{
    Size* size = For(points);
    if (!size)
        return false;
    if (size->solved == 0 || time < size->bestTime)
        size->bestTime = time;
    if (size->solved == 0 || moves < size->fewestMoves)
        size->fewestMoves = moves;
    if (size->solved < 0xFFFFFFFFu)
        size->solved++;
    return true;
}

void EncodeRecords(const Records& records, std::string* body)
{
    body->clear();
    AppendLine(body, "info", records.showInfo ? 1 : 0);
    for (int i = 0; i < Records::sizeCount; i++) {
        const Records::Size& size = records.bySize[i];
        AppendWord(body, "points");
        AppendUnsigned(body, Records::sizes[i]);
        AppendUnsigned(body, size.solved);
        AppendUnsigned(body, size.bestTime);
        AppendUnsigned(body, size.fewestMoves);
        EndLine(body);
    }
}

bool DecodeRecords(const std::string& body, Records* records, std::string* why)
{
    *records = Records();
    LineReader in(body);
    Uint32 info;
    if (!in.NextLine() || !in.Word("info") || !in.Unsigned(1, &info) || !in.LineEnd()) {
        *why = "no info display setting";
        return false;
    }
    records->showInfo = info == 1;
    // One line per size, in the menu's order.
    for (int i = 0; i < Records::sizeCount; i++) {
        Records::Size& size = records->bySize[i];
        Uint32 points;
        if (!in.NextLine() || !in.Word("points") || !in.Unsigned(128, &points) ||
            points != Records::sizes[i] || !in.Unsigned(0xFFFFFFFFu, &size.solved) ||
            !in.Unsigned(0xFFFFFFFFu, &size.bestTime) ||
            !in.Unsigned(0xFFFFFFFFu, &size.fewestMoves) || !in.LineEnd()) {
            *why = "a size's records out of order or out of range";
            return false;
        }
    }
    if (!in.AtEnd()) {
        *why = "more than the records";
        return false;
    }
    return true;
}
