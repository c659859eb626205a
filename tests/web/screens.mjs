// What the game shows, read from its pixels: which menu screen is up and
// which of its buttons is selected. The probes sit on the buttons' left
// ends, away from their captions, and on the panels' top left corners.
export const colour = { c0: 0xFCFFF5, c1: 0xD1DBBD, c2: 0x91AA9D, c3: 0x3E606F, c4: 0x193441 };

const row = (y) => Math.trunc(Math.fround(y) * 239);
const faceX = 70;
const panelX = 55;
const layouts = {
  // Button tops in normalised screen units, and the panel's top.
  main: { buttons: [0.37083, 0.47083, 0.57083, 0.72083], panel: 0.15 },
  pause: { buttons: [0.25, 0.35, 0.45], panel: 0.2 },
  solved: { buttons: [0.45, 0.55], panel: 0.2 },
};

const at = (px, x, y) => px[y * 320 + x];

// { screen: 'main' | 'pause' | 'solved' | 'none', selected: button index or -1 }
export function shown(px) {
  for (const [name, l] of Object.entries(layouts)) {
    const faces = l.buttons.map((top) => at(px, faceX, row(top) + 4));
    if (faces.every((f) => f === colour.c1 || f === colour.c2) &&
        faces.filter((f) => f === colour.c2).length === 1 &&
        at(px, panelX, row(l.panel) + 3) === colour.c3)
      return { screen: name, selected: faces.indexOf(colour.c2) };
  }
  return { screen: 'none', selected: -1 };
}

// A point on a main-menu button, in screen pixels, for the pointer.
export function buttonCentre(screen, index) {
  return { x: 160, y: row(layouts[screen].buttons[index]) + 9 };
}
