// The page side of the browser flavour: every call the C++ makes into the
// page, linked with --js-library. The page (web/index.html) puts the canvas
// in Module.canvas before the game starts.
mergeInto(LibraryManager.library, {
  // The canvas's box on the page in CSS pixels: left, top, width, height
  // into out[0..3].
  zarnel_canvas_box: function (out) {
    var b = Module['canvas'].getBoundingClientRect();
    HEAPF64[(out >> 3) + 0] = b.left;
    HEAPF64[(out >> 3) + 1] = b.top;
    HEAPF64[(out >> 3) + 2] = b.width;
    HEAPF64[(out >> 3) + 3] = b.height;
  },

  // The game has ended ("Exit"): the page offers to play again.
  zarnel_game_ended: function () {
    if (Module['onGameEnded'])
      Module['onGameEnded']();
  },

  // Sizes the canvas to the screen and readies the image a frame goes in.
  zarnel_open_screen: function (width, height) {
    var canvas = Module['canvas'];
    canvas.width = width;
    canvas.height = height;
    Module['screenContext'] = canvas.getContext('2d', {alpha: false});
    Module['screenImage'] = Module['screenContext'].createImageData(width, height);
  },

  // Shows a frame: bytes of RGBA at rgba, the whole screen.
  zarnel_present: function (rgba, bytes) {
    var image = Module['screenImage'];
    image.data.set(HEAPU8.subarray(rgba, rgba + bytes));
    Module['screenContext'].putImageData(image, 0, 0);
  },

  // True when the page has loaded its Vera.ttf at this size.
  zarnel_font_loaded: function (size) {
    return document.fonts.check(size + 'px "Vera.ttf"') && document.fonts.status != 'error';
  },

  // Draws each character of chars at its pen position (pens, ints) on a
  // scratch canvas and keeps the coverage, w x h bytes, at out.
  zarnel_draw_mask: function (w, h, size, ascent, chars, pens, out) {
    var text = UTF8ToString(chars);
    var c = Module['textCanvas'];
    if (!c) {
      c = Module['textCanvas'] = document.createElement('canvas');
      Module['textContext'] = c.getContext('2d', {willReadFrequently: true});
    }
    if (c.width < w) c.width = w;
    if (c.height < h) c.height = h;
    var g = Module['textContext'];
    g.clearRect(0, 0, c.width, c.height);
    g.font = size + 'px "Vera.ttf"';
    g.textBaseline = 'alphabetic';
    g.fillStyle = '#fff';
    for (var i = 0; i < text.length; i++)
      g.fillText(text[i], HEAP32[(pens >> 2) + i], ascent);
    var data = g.getImageData(0, 0, w, h).data;
    for (var j = 0; j < w * h; j++)
      HEAPU8[out + j] = data[j * 4 + 3];
  },
});
