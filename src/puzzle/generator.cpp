#include <assert.h>
#include <math.h>

#include "app/game.h"
#include "app/progress.h"
#include "puzzle/par.h"
#include "puzzle/puzzle.h"
#include "render/view.h"
#include "rules/daily.h"
#include "rules/limits.h"

// How often a deal that starts solved is dealt again before it is kept:
// at most sizes one is rare, and even at 4 points two deals in three cross.
static const int maxRedeals = 100;

static int Degree(Node* node)
{
    return node->links->Count();
}

// True while some edge joins two nodes of degree above 2, the only kind of
// edge whose removal keeps every degree at 2 or more.
static bool HasRemovableEdge(TTypedList<Node>* nodes)
{
    for (int i = 0; i < nodes->Count(); i++) {
        Node* v = nodes->Get(i);
        if (Degree(v) <= 2)
            continue;
        for (int j = 0; j < Degree(v); j++) {
            if (Degree(v->links->Get(j)) > 2)
                return true;
        }
    }
    return false;
}

void Puzzle::Generate(Uint32 n)
{
    assert(n >= (Uint32)fewestPoints && n <= (Uint32)mostPoints);
    Discard();
    nodes = new TTypedList<Node>(true);

    // A strip of triangles: each new node closes a triangle on the pair
    // (a, b) and replaces one of them. The pair is always an edge of the
    // strip's outline, so the new node goes into the outline between them:
    // next[] holds the outline as a ring of slots.
    int next[mostPoints];
    Node* a = new Node();
    nodes->Add(a);
    Node* b = new Node();
    a->Link(b);
    nodes->Add(b);
    int slotA = 0, slotB = 1;
    next[0] = 1;
    next[1] = 0;
    for (Uint32 i = 2; i < n; i++) {
        Node* c = new Node();
        a->Link(c);
        b->Link(c);
        nodes->Add(c);
        int slotC = (int)i;
        if (next[slotA] == slotB) {
            next[slotA] = slotC;
            next[slotC] = slotB;
        } else {
            next[slotB] = slotC;
            next[slotC] = slotA;
        }
        int r = owner->Random();
        bool test = (r & 3) == 0 ? Degree(a) > 4 : Degree(b) <= 4;
        if (test) {
            a = c;
            slotA = slotC;
        } else {
            b = c;
            slotB = slotC;
        }
    }
    // Removing edges keeps the outline: points on a circle in its order
    // cross nowhere.
    int* outline = deal.outline;
    outline[0] = 0;
    for (Uint32 i = 1; i < n; i++)
        outline[i] = next[outline[i - 1]];

    // Thin the strip by n / 8 edges, each between two nodes of degree above 2.
    int k = n >> 3;
    int nodeCount = nodes->Count();
    int removed = 0;
    while (removed < k) {
        // Without such an edge no attempt could succeed: stop short rather
        // than loop for ever (never the case for 6, 12 or 24 points).
        if (!HasRemovableEdge(nodes))
            break;
        Node* v = nodes->Get(owner->Random() % nodeCount);
        int degree = Degree(v);
        if (degree <= 2)
            continue;
        int s = owner->Random() % degree;
        Node* w = 0;
        for (int step = 0; step < degree; step++) {
            Node* candidate = v->links->Get(s);
            if (Degree(candidate) > 2) {
                w = candidate;
                break;
            }
            s = (s + 1) % degree;
        }
        // No neighbour to spare: the attempt removes nothing and does not
        // count; the next one draws a new node.
        if (!w)
            continue;
        v->Unlink(w);
        removed++;
    }
}

void Puzzle::Scramble()
{
    Generate(pointCount);

    // The scrambling table: its size bounds the number of points.
    int table[mostPoints];
    for (int i = 0; i < mostPoints; i++)
        table[i] = i;
    for (Uint32 i = 0; i < pointCount; i++) {
        int j = owner->Random() % pointCount;
        int t = table[i];
        table[i] = table[j];
        table[j] = t;
    }

    // 6.28318 rather than 2 pi, divided first: every scramble depends on it.
    for (int i = 0; i < nodes->Count(); i++) {
        Node* node = nodes->Get(i);
        float step = 6.28318f / (float)pointCount;
        float angle = step * (float)table[i];
        node->x = sinf(angle) * dealRadius;
        node->y = cosf(angle) * dealRadius;
    }
}

void Puzzle::NewPuzzle()
{
    // The daily puzzle is the same deal for every player that day, however
    // often it is dealt.
    if (dailyNext)
        owner->random.Seed(DailySeed((long)dayNext));
    deal.size = pointCount;
    deal.seedKnown = true;
    deal.seed = owner->random.Seeded();
    deal.drawnKnown = true;
    deal.daily = dailyNext;
    deal.day = dailyNext ? dayNext : 0;
    dealtOn = owner->Today();
    // A deal of a size that More offers but the main menu does not, which
    // starts with no crossing, is no puzzle: it is dealt again, the
    // generator drawing on. The menu's sizes deal as they always have, and
    // two or three points can only start solved.
    // A replay's deal of a seed comes from the values drawn before it, as
    // kept: it is dealt once.
    bool again = !(watching && !dailyNext) && pointCount >= (Uint32)fewestChosenPoints && pointCount != 6 &&
                 pointCount != 12 &&
                 pointCount != 24;
    for (int attempt = 0;; attempt++) {
        deal.drawn = owner->random.Drawn();
        Scramble();
        if (!again || attempt == maxRedeals || !IsCrossingFree())
            break;
    }

    selected = nodes->Get(0);
    grabbed = false;
    offsetX = 0;
    offsetY = 0;
    targetX = 0;
    targetY = 0;
    owner->view->ResetZoom();
    panning = false;
    owner->view->CentreOn(0, 0);
    history.Clear();
    score = Score();
    // Once Solve has shown a day's solution, no deal of that day is clean.
    if (deal.daily) {
        const Records::Day* kept = owner->progress->records.DayOf(deal.day);
        score.helped = kept && kept->helped;
    }
    gliding = false;
    // From the dealt places, drawing nothing from the generator.
    float x[mostPoints], y[mostPoints];
    for (int i = 0; i < nodes->Count(); i++) {
        x[i] = nodes->Get(i)->x;
        y[i] = nodes->Get(i)->y;
    }
    // Nothing to untangle needs no move, whatever the outline says.
    deal.par = IsCrossingFree() ? 0 : (Uint32)ComputePar(x, y, deal.outline, nodes->Count(), 0);
    deal.parKnown = true;
    deals++;
    owner->progress->Dealt();
}
