#pragma once

class Game;

// The window onto world space: as large as the normalised screen, placed by
// the puzzle. World and screen units have the same size.
//
// Zoomed in (render/zoom.cpp), the window is smaller: 1 / zoom high, lying
// inside the window of height 1 that CentreOn places, around a centre of
// its own that the player pans. At zoom level 0 every operation is the
// plain window's, to the float bit.
class View {
public:
    // Zoom levels: 1 to 8 by factors of the square root of 2.
    enum { ZOOM_DEEPEST = 6 };

    // The unit square from (0, 0) to (1, 1), not zoomed.
    explicit View(Game* owner);

    // Centres the window of height 1 on world point (cx, cy); zoomed in,
    // the zoomed window is then placed inside it.
    void CentreOn(float cx, float cy);
    // World x to normalised screen x: divides by the window height first,
    // then subtracts the edge.
    float ToScreenX(float x);
    float ToScreenY(float y);
    // World length to normalised screen length.
    float ScaleLength(float length);

    // What follows is the zoom's (render/zoom.cpp).

    // The zoom factor of a level: 1 for level 0, then 1.4142135, 2, ... 8.
    static float ZoomOf(int level);
    // Normalised screen x and y to world ones: the inverse of ToScreenX
    // and ToScreenY.
    float ToWorldX(float x);
    float ToWorldY(float y);
    // The world length that the view shows as long as the window of height
    // 1 shows length: length itself at level 0, length / zoom deeper. Sizes
    // kept in pixels go through this.
    float FixedSize(float length);
    // Zooms to the level (held to 0..ZOOM_DEEPEST), keeping the world point
    // under normalised screen point (x, y) where it is, unless that takes
    // the window past the window of height 1. Level 0 is that window.
    void ZoomAround(int level, float x, float y);
    // Back to level 0 at once.
    void ResetZoom();
    // The zoom of a saved game: level, and the zoomed window's centre. The
    // next CentreOn places the window.
    void SetZoom(int level, float x, float y);
    // Moves the zoomed window by (dx, dy) world units at once, as far as the
    // window of height 1 allows. Nothing at level 0.
    void PanBy(float dx, float dy);
    // Aims the zoomed window so that world point (x, y) lies at least inset
    // normalised screen units inside it; the window eases there (EasePan).
    void Follow(float x, float y, float inset);
    // One frame of the zoomed window easing toward its aim.
    void EasePan();

    Game* owner; // borrowed: the game that created this object
    float left;   // world x of the left edge
    float top;    // world y of the top edge
    float right;
    float bottom;
    float aspect; // 0.75, screen height over width; kept in the record though nothing reads it

    int zoomLevel;      // 0 to ZOOM_DEEPEST; 0 shows the window of height 1
    float zoom;         // ZoomOf(zoomLevel)
    float panX, panY;   // world centre of the zoomed window
    float aimX, aimY;   // where the zoomed window eases toward
    float baseX, baseY; // the centre CentreOn last gave the window of height 1

private:
    // Owns or borrows through raw pointers: a copy would free twice.
    View(const View&);
    View& operator=(const View&);

    // Holds the pan and its aim inside the window of height 1 and sets the
    // edges around the pan.
    void PlaceZoomed();
};
