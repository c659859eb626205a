#include <math.h>

#include "app/game.h"
#include "app/input.h"
#include "app/progress.h"
#include "menu/menu.h"
#include "geometry/geometry.h"
#include "geometry/segment_set.h"
#include "puzzle/clockwise.h"
#include "puzzle/puzzle.h"
#include "render/view.h"
#include "rules/limits.h"

// 6.28318 rather than 2 pi: the cursor's turn depends on it.
static const float fullTurn = 6.28318f;

void Puzzle::Update()
{
    if (!active)
        return;
    if (watching) {
        UpdateWatching();
        return;
    }
    Input* input = owner->input;

    // Play time: frames with no menu screen open, measured as the game
    // measures every frame. Stops rather than wraps after 49 days.
    if (owner->menu->shown == SCREEN_NONE) {
        Uint32& played = score.played;
        played = owner->frameTime > 0xFFFFFFFFu - played ? 0xFFFFFFFFu : played + owner->frameTime;
    }

    spin = (float)owner->frameTime * 0.01f + spin;
    if (spin > fullTurn)
        spin -= fullTurn;

    // Where the keys find the selection, for the zoomed view to follow.
    Node* from = selected;
    float fromX = selected ? selected->x : 0, fromY = selected ? selected->y : 0;
    bool pointed = false;

    if (gliding) {
        // A solve under way: the points are the solve's until they arrive,
        // and they wait while a menu screen is open.
        if (owner->menu->shown == SCREEN_NONE)
            Glide();
    } else if (UpdatePointer()) {
        // The pointer holds a point: the keys wait until it lets go.
        pointed = true;
    } else if (input->IsHeld(KEY_A)) {
        if (input->WasPressed(KEY_A))
            BeginMove();
        // Independent, so two held directions move diagonally.
        if (input->IsHeld(KEY_UP))
            MoveSelected(PUZZLE_UP);
        if (input->IsHeld(KEY_DOWN))
            MoveSelected(PUZZLE_DOWN);
        if (input->IsHeld(KEY_LEFT))
            MoveSelected(PUZZLE_LEFT);
        if (input->IsHeld(KEY_RIGHT))
            MoveSelected(PUZZLE_RIGHT);
    } else if (input->WasReleased(KEY_A)) {
        EndMove();
        UpdateTarget();
        if (IsCrossingFree())
            ShowSolved();
    } else if (input->IsHeld(KEY_Y) && (input->WasPressed(KEY_UP) || input->WasPressed(KEY_DOWN))) {
        // Y held, up and down zoom in and out; with A held Y is fine moves.
        ZoomKeys(input->WasPressed(KEY_UP) ? 1 : -1);
    } else if (input->WasPressed(KEY_UP)) {
        SelectToward(PUZZLE_UP);
    } else if (input->WasPressed(KEY_DOWN)) {
        SelectToward(PUZZLE_DOWN);
    } else if (input->WasPressed(KEY_LEFT)) {
        SelectToward(PUZZLE_LEFT);
    } else if (input->WasPressed(KEY_RIGHT)) {
        SelectToward(PUZZLE_RIGHT);
    } else if (input->WasPressed(KEY_B)) {
        Undo();
    } else if (input->WasPressed(KEY_X)) {
        Redo();
    } else if (input->IsHeld(KEY_L) && input->IsHeld(KEY_R) &&
               (input->WasPressed(KEY_L) || input->WasPressed(KEY_R))) {
        StartSolve();
    } else if (input->WasPressed(KEY_L)) {
        SelectAround(-1);
    } else if (input->WasPressed(KEY_R)) {
        SelectAround(1);
    }
    if (input->WasPressed(KEY_SELECT)) {
        showInfo = !showInfo;
        owner->progress->InfoSwitched();
    }
    UpdateZoom(from, fromX, fromY, pointed);

    // A fixed fraction per frame, not per unit of time.
    float wasX = offsetX, wasY = offsetY;
    offsetX = offsetX + (targetX - offsetX) * 0.06f;
    offsetY = offsetY + (targetY - offsetY) * 0.06f;
    owner->view->CentreOn(offsetX, offsetY);
    // Where the view comes to rest is what the player last saw.
    bool easing = offsetX != wasX || offsetY != wasY;
    if (viewEasing && !easing)
        owner->progress->CameToRest();
    viewEasing = easing;

    if (input->WasPressed(KEY_START)) {
        DropGrab(); // the pause screen takes the pointer
        owner->menu->Show(SCREEN_PAUSE);
    }
}

void Puzzle::MoveSelected(unsigned direction)
{
    if (!selected)
        return;
    float step = (float)owner->frameTime * 0.0007f;
    // Y held: fine placement. A quarter is exact in binary.
    if (owner->input && owner->input->IsHeld(KEY_Y))
        step = step * 0.25f;
    View* view = owner->view;
    // Zoomed in, a step and the margin are as many pixels as at level 0.
    step = view->FixedSize(step);
    float edge = view->FixedSize(edgeMargin);
    // A step that would reach the margin is refused whole, not clamped.
    switch (direction) {
    case PUZZLE_UP: {
        float y = selected->y - step;
        if (y > view->top + edge)
            selected->y = y;
        break;
    }
    case PUZZLE_LEFT: {
        float x = selected->x - step;
        if (x > view->left + edge)
            selected->x = x;
        break;
    }
    case PUZZLE_RIGHT: {
        float x = step + selected->x;
        if (x < view->right - edge)
            selected->x = x;
        break;
    }
    case PUZZLE_DOWN: {
        float y = step + selected->y;
        if (y < view->bottom - edge)
            selected->y = y;
        break;
    }
    default:
        break;
    }
    PanWithMove(direction);
}

static float Distance(Node* a, Node* b)
{
    float dx = a->x - b->x;
    float dy = a->y - b->y;
    return sqrtf(dx * dx + dy * dy);
}

void Puzzle::SelectToward(unsigned direction)
{
    if (!selected)
        return;
    static const float unit[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    float dx = 0;
    float dy = 0;
    if (direction < 4) {
        dx = unit[direction][0];
        dy = unit[direction][1];
    }

    // Nodes less than about 53 degrees off the direction; a node on the
    // selected one's very spot gives NaN and never qualifies.
    TTypedList<Node> candidates(false);
    for (int i = 0; i < nodes->Count(); i++) {
        Node* n = nodes->Get(i);
        if (n == selected)
            continue;
        float c = DirectionCosine(dx, dy, n->x - selected->x, n->y - selected->y);
        if (c > 0.6f)
            candidates.Add(n);
    }
    if (candidates.Count() == 0)
        return;

    // The nearest; ties keep the earlier node.
    Node* best = candidates.Get(0);
    float bestDistance = Distance(selected, best);
    for (int i = 1; i < candidates.Count(); i++) {
        float d = Distance(selected, candidates.Get(i));
        if (bestDistance > d) {
            best = candidates.Get(i);
            bestDistance = d;
        }
    }
    selected = best;
    owner->progress->Selected();
}

void Puzzle::UpdateTarget()
{
    // The box starts at the origin, so it always contains it.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < nodes->Count(); i++) {
        Node* n = nodes->Get(i);
        if (n->x < minX)
            minX = n->x;
        if (n->x > maxX)
            maxX = n->x;
        if (n->y < minY)
            minY = n->y;
        if (n->y > maxY)
            maxY = n->y;
    }
    targetX = (maxX - minX) * 0.5f + minX;
    targetY = (maxY - minY) * 0.5f + minY;
}

// Stops a visit of candidate pairs at the first pair that crosses.
static bool UntilCrossing(void* context, int s, int t)
{
    return !static_cast<SegmentSet*>(context)->CandidateCrosses(s, t);
}

bool Puzzle::IsCrossingFree()
{
    // Each edge is taken from its later endpoint; every pair of edges
    // without a shared endpoint that might cross is tested, once each way
    // round. The pairs left out are ones SegmentsIntersect finds apart.
    slots.Read(nodes);
    checked.Clear();
    int count = nodes->Count();
    for (int i = 0; i < count; i++) {
        Node* p = nodes->Get(i);
        for (int a = 0; a < p->links->Count(); a++) {
            Node* q = p->links->Get(a);
            if (slots.SlotOf(q) >= i)
                continue;
            checked.Add(p->x, p->y, q->x, q->y, p, q);
        }
    }
    return checked.VisitCandidates(UntilCrossing, &checked);
}

void Puzzle::BeginMove()
{
    if (!nodes || !selected)
        return;
    history.Begin(nodes->IndexOf(selected), selected->x, selected->y);
}

void Puzzle::EndMove()
{
    int slot = history.Moving();
    if (!nodes || slot < 0 || slot >= nodes->Count()) {
        history.Cancel();
        return;
    }
    Node* n = nodes->Get(slot);
    if (history.End(n->x, n->y)) {
        score.moves++;
        owner->progress->Moved(owner->menu->shown == SCREEN_SOLVED);
    }
}

void Puzzle::Undo()
{
    Step(true);
}

void Puzzle::Redo()
{
    Step(false);
}

void Puzzle::Step(bool back)
{
    if (!nodes)
        return;
    size_t count = back ? history.Undo() : history.Redo();
    if (count == 0)
        return;
    score.moves++;
    // Undone, the step's moves are the first ones not done; redone, the
    // last ones done.
    ReplayStep(back ? history.Done() : history.Done() - count, count, back);
    owner->progress->Moved(owner->menu->shown == SCREEN_SOLVED);
}

void Puzzle::ReplayStep(size_t first, size_t count, bool back)
{
    const std::vector<Move>& kept = history.Moves();
    if (count == 1) {
        const Move& m = kept[first];
        PlaceAndSelect(m.node, back ? m.fromX : m.toX, back ? m.fromY : m.toY);
        return;
    }
    for (size_t i = first; i < first + count; i++) {
        const Move& m = kept[i];
        PutNode(m.node, back ? m.fromX : m.toX, back ? m.fromY : m.toY);
    }
    AimAndCheck();
}

void Puzzle::PutNode(int slot, float x, float y)
{
    if (slot < 0 || slot >= nodes->Count())
        return;
    Node* n = nodes->Get(slot);
    n->x = x;
    n->y = y;
}

void Puzzle::AimAndCheck()
{
    UpdateTarget();
    if (IsCrossingFree())
        ShowSolved();
}

void Puzzle::StartSolve()
{
    if (!nodes || gliding)
        return;
    // The whole graph glides into view.
    owner->view->ResetZoom();
    int n = nodes->Count();
    // Evenly round the deal's circle, as the scramble spaces them, in the
    // outline's order.
    float step = 6.28318f / (float)n;
    for (int i = 0; i < n; i++) {
        int slot = deal.outline[i];
        Node* node = nodes->Get(slot);
        float angle = step * (float)i;
        glideFromX[slot] = node->x;
        glideFromY[slot] = node->y;
        glideToX[slot] = sinf(angle) * dealRadius;
        glideToY[slot] = cosf(angle) * dealRadius;
    }
    gliding = true;
    glided = 0;
    score.helped = true;
    DropGrab();
    owner->progress->Helped();
}

void Puzzle::Glide()
{
    // About a second, easing in and out.
    const Uint32 length = 1000;
    glided = owner->frameTime > length - glided ? length : glided + owner->frameTime;
    float t = (float)glided / (float)length;
    float s = t * t * (3.0f - 2.0f * t);
    int n = nodes->Count();
    for (int slot = 0; slot < n; slot++) {
        Node* node = nodes->Get(slot);
        node->x = glideFromX[slot] + (glideToX[slot] - glideFromX[slot]) * s;
        node->y = glideFromY[slot] + (glideToY[slot] - glideFromY[slot]) * s;
    }
    // The view follows the points all the way.
    UpdateTarget();
    if (glided < length)
        return;
    gliding = false;
    for (int slot = 0; slot < n; slot++) {
        Node* node = nodes->Get(slot);
        node->x = glideToX[slot];
        node->y = glideToY[slot];
        Move m = {slot, glideFromX[slot], glideFromY[slot], glideToX[slot], glideToY[slot], slot > 0};
        history.Add(m);
    }
    score.moves++;
    AimAndCheck();
    owner->progress->Moved(owner->menu->shown == SCREEN_SOLVED);
}

void Puzzle::PlaceAndSelect(int slot, float x, float y)
{
    if (!nodes || slot < 0 || slot >= nodes->Count())
        return;
    Node* n = nodes->Get(slot);
    n->x = x;
    n->y = y;
    selected = n;
    UpdateTarget();
    if (IsCrossingFree())
        ShowSolved();
}

void Puzzle::ShowSolved()
{
    owner->menu->Show(SCREEN_SOLVED);
    owner->progress->Solved();
}

void Puzzle::SelectAround(int steps)
{
    if (!nodes || !selected)
        return;
    Node* was = selected;
    selected = ClockwiseStep(nodes, selected, steps);
    if (selected != was)
        owner->progress->Selected();
}
