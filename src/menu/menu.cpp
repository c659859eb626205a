#include "menu/menu.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "app/game.h"
#include "app/input.h"
#include "platform/platform.h"
#include "puzzle/puzzle.h"
#include "render/canvas.h"

static const int fontSizes[3] = {8, 12, 24};
static const Uint32 maxButtons = 16;
static const Uint32 maxLabels = 16;
static const Uint32 maxPanels = 4;
static const Uint32 maxBoxes = 48;

Menu::Menu(Game* game)
    : owner(game), shown(SCREEN_NONE), morePoints(0), recordsPage(RECORDS_SIZES), sizesFrom(0), dayShown(0),
      backTo(SCREEN_MAIN), infoLabel(-1), sharing(false), watchButton(-1)
{
    keptScreen.shown = SCREEN_NONE;
    fonts[0] = fonts[1] = fonts[2] = 0;
    if (TTF_Init() < 0) {
        // "initalise" is the message as players and scripts have always seen it.
        fputs("Failed to initalise SDL TTF\n", stderr);
        exit(1);
    }
    // "Vera.ttf" from the working directory, or where the platform found it.
    const char* fontFile = platform::FontPath();
    for (int i = 0; i < 3; i++) {
        fonts[i] = TTF_OpenFont(fontFile, fontSizes[i]);
        // Every screen measures and draws with these: without them the game
        // cannot show anything useful.
        if (!fonts[i]) {
            fputs(("Failed to open font " + std::string(fontFile) + ": " + TTF_GetError() + "\n").c_str(), stderr);
            exit(1);
        }
    }
    // Built before the Canvas: showing no screen reads nothing else.
    Show(SCREEN_NONE);
}

Menu::~Menu()
{
    for (int i = 0; i < 3; i++) {
        if (fonts[i])
            TTF_CloseFont(fonts[i]);
        fonts[i] = 0;
    }
    TTF_Quit();
}

// Texts are cut to 63 characters and a terminating zero.
static void CopyText(char (&to)[64], const char* from)
{
    // strncpy writes no terminator when the text has 63 characters or more, hence the explicit
    // zero after it.
    strncpy(to, from, sizeof to - 1);
    to[sizeof to - 1] = 0;
}

void Menu::Reset()
{
    memset(buttons, 0, sizeof buttons);
    buttonCount = 0;
    selected = 0;
    memset(labels, 0, sizeof labels);
    labelCount = 0;
    memset(panels, 0, sizeof panels);
    panelCount = 0;
    memset(boxes, 0, sizeof boxes);
    boxCount = 0;
}

void Menu::AddPanel(float left, float right, float top, float bottom)
{
    if (panelCount == maxPanels)
        return;
    MenuPanel& p = panels[panelCount++];
    p.left = left;
    p.right = right;
    p.top = top;
    p.bottom = bottom;
}

void Menu::AddLabel(float x, float y, const char* text, int font, Uint32 colour)
{
    if (labelCount == maxLabels)
        return;
    MenuLabel& l = labels[labelCount++];
    l.x = x;
    l.y = y;
    CopyText(l.text, text);
    l.font = font;
    l.colour = colour;
}

void Menu::AddButton(float left, float right, float top, float bottom, int font,
                     const char* caption, int id)
{
    if (buttonCount == maxButtons)
        return;
    // Links stay null: Reset zeroed the record.
    MenuButton& b = buttons[buttonCount++];
    b.left = left;
    b.right = right;
    b.top = top;
    b.bottom = bottom;
    b.font = font;
    CopyText(b.caption, caption);
    b.id = id;
}

void Menu::AddBox(float left, float right, float top, float bottom, int colour)
{
    if (boxCount == maxBoxes)
        return;
    MenuBox& b = boxes[boxCount++];
    b.left = left;
    b.right = right;
    b.top = top;
    b.bottom = bottom;
    b.colour = colour;
}

MenuButton* Menu::FindButton(int id)
{
    // Stops at buttonCount, as the zeroed records beyond it would match id 0, which is a real
    // button's id.
    for (Uint32 i = 0; i < buttonCount; i++) {
        if (buttons[i].id == id)
            return &buttons[i];
    }
    return 0;
}

void Menu::LinkButtons(int a, int b, int direction)
{
    MenuButton* from = FindButton(a);
    MenuButton* to = FindButton(b);
    if (!from || !to || direction < MENU_UP || direction > MENU_RIGHT)
        return;
    // Up pairs with down and left with right.
    static const int opposite[4] = {MENU_DOWN, MENU_UP, MENU_RIGHT, MENU_LEFT};
    // Linking a to b with MENU_DOWN sets a's links[1] to b and b's links[0] to a, so one call
    // serves both ways.
    from->links[direction] = to;
    to->links[opposite[direction]] = from;
}

void Menu::Navigate(int direction)
{
    if (shown == SCREEN_NONE || !selected || direction < MENU_UP || direction > MENU_RIGHT)
        return;
    if (selected->links[direction]) {
        selected = selected->links[direction];
        platform::Announce(selected->caption);
    }
}

void Menu::Update()
{
    if (shown == SCREEN_NONE)
        return;
    Input* input = owner->input;
    if (input->WasPressed(KEY_A))
        Activate();
    // SELECT, B and stepping on the screens beyond the game's own; then
    // the directions navigate no more this frame.
    if (UpdateMore()) {
        UpdatePointer();
        input->Clear();
        return;
    }
    // At most one step, on whatever screen the action left.
    if (input->WasPressed(KEY_UP))
        Navigate(MENU_UP);
    else if (input->WasPressed(KEY_DOWN))
        Navigate(MENU_DOWN);
    else if (input->WasPressed(KEY_LEFT))
        Navigate(MENU_LEFT);
    else if (input->WasPressed(KEY_RIGHT))
        Navigate(MENU_RIGHT);
    // B leaves the pause screen as "Resume Game" does; after a solve with
    // help it takes the solve back, and play goes on.
    if (shown == SCREEN_PAUSE && input->WasPressed(KEY_B)) {
        Show(SCREEN_NONE);
    } else if (shown == SCREEN_SOLVED && input->WasPressed(KEY_B) && owner->puzzle->score.helped) {
        Show(SCREEN_NONE);
        owner->puzzle->Undo();
    }
    UpdatePointer();
    RefreshDays();
    // The puzzle sees no key in a frame that began with a screen shown, even
    // if the action closed it.
    input->Clear();
}

void Menu::UpdatePointer()
{
    Pointer& pointer = owner->input->pointer;
    if (shown == SCREEN_NONE)
        return;
    if (pointer.moved) {
        MenuButton* hover = ButtonAt(pointer.x, pointer.y);
        if (hover && hover != selected)
            platform::Announce(hover->caption);
        if (hover)
            selected = hover;
    }
    if (pointer.pressed) {
        MenuButton* hit = ButtonAt(pointer.pressX, pointer.pressY);
        if (hit) {
            selected = hit;
            Activate();
        }
    }
}

MenuButton* Menu::ButtonAt(int px, int py)
{
    for (Uint32 i = 0; i < buttonCount; i++) {
        MenuButton& b = buttons[i];
        // Compared in whole pixels and inclusive at both ends, because DrawBox draws its edge
        // lines on the right and bottom coordinates too.
        if (px >= ToPixelX(b.left) && px <= ToPixelX(b.right) && py >= ToPixelY(b.top) &&
            py <= ToPixelY(b.bottom))
            return &b;
    }
    return 0;
}

// A box with its four edges, top, bottom, left, right.
static void DrawBox(Canvas* canvas, float left, float right, float top, float bottom,
                    Uint32 face, Uint32 edge)
{
    canvas->FillRect(left, top, right, bottom, face);
    canvas->DrawLine(left, top, right, top, edge);
    canvas->DrawLine(left, bottom, right, bottom, edge);
    canvas->DrawLine(left, top, left, bottom, edge);
    canvas->DrawLine(right, top, right, bottom, edge);
}

void Menu::Draw()
{
    if (shown == SCREEN_NONE)
        return;
    Canvas* canvas = owner->canvas;
    Palette* palette = owner->palette;
    canvas->SetSpace(SPACE_SCREEN);

    for (Uint32 i = 0; i < panelCount; i++) {
        MenuPanel& p = panels[i];
        DrawBox(canvas, p.left, p.right, p.top, p.bottom, palette->Get(3), palette->Darker(3));
    }

    for (Uint32 i = 0; i < buttonCount; i++) {
        MenuButton& b = buttons[i];
        int c = &b == selected ? 2 : 1;
        DrawBox(canvas, b.left, b.right, b.top, b.bottom, palette->Get(c), palette->Darker(c));
        float w, h;
        if (!canvas->MeasureText(b.caption, fonts[b.font], &w, &h))
            continue;
        float x = (b.left + (b.right - b.left) * 0.5f) + (-0.5f * w);
        float y = (b.top + (b.bottom - b.top) * 0.5f) + (-0.5f * h);
        canvas->DrawText(x, y, b.caption, fonts[b.font], palette->ToTextColour(palette->Get(4)));
    }

    for (Uint32 i = 0; i < boxCount; i++) {
        MenuBox& b = boxes[i];
        canvas->FillRect(b.left, b.top, b.right, b.bottom, palette->Get(b.colour));
    }

    for (Uint32 i = 0; i < labelCount; i++) {
        MenuLabel& l = labels[i];
        canvas->DrawText(l.x, l.y, l.text, fonts[l.font], palette->ToTextColour(l.colour));
    }
}
