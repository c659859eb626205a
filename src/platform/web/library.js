// The page side of the browser flavour: every call the C++ makes into the
// page, linked with --js-library. The page (web/index.html) puts the canvas
// and its own hooks in Module before the game starts.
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

  // Shows what changed of a frame: the screen as RGBA at rgba, and n
  // rectangles (x, y, w, h) at bands. Only their rows are copied, and only
  // the rectangles reach the canvas.
  zarnel_present: function (rgba, bands, n) {
    var image = Module['screenImage'];
    var row = image.width * 4;
    for (var i = 0; i < n; i++) {
      var b = (bands >> 2) + 4 * i;
      var x = HEAP32[b], y = HEAP32[b + 1], w = HEAP32[b + 2], h = HEAP32[b + 3];
      image.data.set(HEAPU8.subarray(rgba + y * row, rgba + (y + h) * row), y * row);
      Module['screenContext'].putImageData(image, 0, 0, x, y, w, h);
    }
  },

  // The page's localStorage, holding the player's files: see storage.cpp.
  zarnel_storage_read: function (key, buffer, capacity) {
    var value;
    try {
      value = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
      return -2;
    }
    if (value === null)
      return -1;
    // Saves are ASCII: one byte a character.
    for (var i = 0; i < value.length && i < capacity; i++)
      HEAPU8[buffer + i] = value.charCodeAt(i) & 0xFF;
    return value.length;
  },

  zarnel_storage_write: function (key, data, length) {
    var value = '';
    for (var i = 0; i < length; i++)
      value += String.fromCharCode(HEAPU8[data + i]);
    try {
      window.localStorage.setItem(UTF8ToString(key), value);
      return 1;
    } catch (e) {
      return 0;
    }
  },

  zarnel_storage_remove: function (key) {
    try {
      window.localStorage.removeItem(UTF8ToString(key));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // Nonzero once the browser has told of a gamepad (it does once one is
  // used on the page); before that there is nothing to sample.
  zarnel_gamepads_seen: function () {
    return Module['gamepadsSeen'] && Module['gamepadsSeen']() ? 1 : 0;
  },

  // Nonzero while the page's own panel is open and its buttons take the keys.
  zarnel_page_has_keys: function () {
    return Module['pageHasKeys'] && Module['pageHasKeys']() ? 1 : 0;
  },

  // For the page's live region.
  zarnel_announce: function (text) {
    if (Module['announce'])
      Module['announce'](UTF8ToString(text));
  },

  // ?seed=N in the page's address, read as the desktop reads --seed N: digits
  // only, 0 to 4294967295. A bad value goes to the page to be shown.
  zarnel_address_seed: function (out) {
    var value = new URLSearchParams(location.search).get('seed');
    if (value === null)
      return 0;
    if (/^[0-9]+$/.test(value) && Number(value) <= 4294967295) {
      HEAPU32[out >> 2] = Number(value);
      return 1;
    }
    if (Module['onBadSeed'])
      Module['onBadSeed'](value);
    return 0;
  },
});
