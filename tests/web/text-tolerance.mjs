// How the page's text may differ from the desktop's: both lay text out
// with SDL_ttf's metrics, but the browser's rasteriser draws the glyphs, so
// their anti-aliased edges differ. Outside the boxes text was drawn in,
// every pixel must be equal. Inside a box:
//  - a differing pixel must touch (8 neighbours, or itself) a pixel of the
//    desktop's ink: a glyph edge, never a stray mark away from the text;
//  - the glyphs' solid cores agree: at least CORE_SHARE of the desktop's
//    pixels in the pure text colour are that colour on the page too.
export const CORE_SHARE = 0.85;

export function checkText(actual, expected, boxes, textColours, w = 320, h = 240) {
  const inBox = new Uint8Array(w * h);
  for (const b of boxes)
    for (let y = b.y; y < b.y + b.h; y++)
      for (let x = b.x; x < b.x + b.w; x++)
        inBox[y * w + x] = 1;
  const problems = [];
  let outside = 0;
  for (let i = 0; i < w * h; i++)
    if (!inBox[i] && actual[i] !== expected[i]) {
      if (outside++ < 5)
        problems.push(`pixel (${i % w}, ${Math.floor(i / w)}) outside text: ` +
                      `${actual[i].toString(16)} != ${expected[i].toString(16)}`);
    }
  if (outside)
    problems.push(`${outside} pixels differ outside text`);
  let edges = 0, cores = 0, coresKept = 0, stray = 0;
  for (const b of boxes) {
    const counts = new Map();
    for (let y = b.y; y < b.y + b.h; y++)
      for (let x = b.x; x < b.x + b.w; x++)
        counts.set(expected[y * w + x], (counts.get(expected[y * w + x]) || 0) + 1);
    const background = [...counts].sort((p, q) => q[1] - p[1])[0][0];
    const ink = (x, y) => x >= b.x && y >= b.y && x < b.x + b.w && y < b.y + b.h &&
                          expected[y * w + x] !== background;
    for (let y = b.y; y < b.y + b.h; y++)
      for (let x = b.x; x < b.x + b.w; x++) {
        const i = y * w + x;
        if (textColours.includes(expected[i])) {
          cores++;
          if (actual[i] === expected[i]) coresKept++;
        }
        if (actual[i] === expected[i]) continue;
        let near = false;
        for (let dy = -1; dy <= 1 && !near; dy++)
          for (let dx = -1; dx <= 1 && !near; dx++)
            near = ink(x + dx, y + dy);
        if (near) edges++;
        else stray++;
      }
  }
  if (stray)
    problems.push(`${stray} differing text pixels lie away from the desktop's glyphs`);
  if (cores && coresKept / cores < CORE_SHARE)
    problems.push(`only ${coresKept} of ${cores} solid glyph pixels agree`);
  return { problems, edges, cores, coresKept };
}
