#pragma once

class Game;

// The window onto world space: as large as the normalised screen, placed by
// the puzzle. World and screen units have the same size.
class View {
public:
    // The unit square from (0, 0) to (1, 1).
    explicit View(Game* owner);

    // Centres the window on world point (cx, cy).
    void CentreOn(float cx, float cy);
    // World x to normalised screen x: divides by the window height first,
    // then subtracts the edge.
    float ToScreenX(float x);
    float ToScreenY(float y);
    // World length to normalised screen length.
    float ScaleLength(float length);

    Game* owner; // borrowed: the game that created this object
    float left;   // world x of the left edge
    float top;    // world y of the top edge
    float right;
    float bottom;
    float aspect; // 0.75, screen height over width; kept in the record though nothing reads it

private:
    // Owns or borrows through raw pointers: a copy would free twice.
    View(const View&);
    View& operator=(const View&);
};
