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

  // Shows a frame: bytes of RGBA at rgba, the whole screen.
  zarnel_present: function (rgba, bytes) {
    var image = Module['screenImage'];
    image.data.set(HEAPU8.subarray(rgba, rgba + bytes));
    Module['screenContext'].putImageData(image, 0, 0);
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

  // Shift+Tab in the game: the page moves the focus to its own controls.
  zarnel_leave_game: function () {
    if (Module['leaveGame'])
      Module['leaveGame']();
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
