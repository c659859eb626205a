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

  // The page's events, handed to the game (web.cpp): keys on the canvas, a
  // press of the mouse on it and the mouse's moves and releases anywhere,
  // touches and the wheel on it, and the window's focus, visibility and
  // unloading, each heard in the capture phase. Client coordinates go as whole CSS pixels,
  // cut toward zero.
  zarnel_listen: function () {
    var canvas = Module['canvas'];
    var key = function (e) {
      var stack = stackSave();
      var handled = Module['_zarnel_key'](e.type === 'keydown', allocateUTF8OnStack(e.code || ''),
                                          allocateUTF8OnStack(e.key || ''), e.shiftKey, e.ctrlKey,
                                          e.altKey, e.metaKey);
      stackRestore(stack);
      if (handled)
        e.preventDefault();
    };
    canvas.addEventListener('keydown', key, true);
    canvas.addEventListener('keyup', key, true);
    var mouse = function (action) {
      return function (e) { Module['_zarnel_mouse'](action, e.button, e.clientX | 0, e.clientY | 0); };
    };
    canvas.addEventListener('mousedown', mouse(0), true);
    window.addEventListener('mousemove', mouse(1), true);
    window.addEventListener('mouseup', mouse(2), true);
    // The touches that changed, by their identifiers in order; the page
    // neither scrolls nor zooms under a finger on the game.
    var touch = function (action) {
      return function (e) {
        var changed = Array.prototype.slice.call(e.changedTouches);
        changed.sort(function (a, b) { return a.identifier - b.identifier; });
        for (var i = 0; i < changed.length; i++)
          Module['_zarnel_touch'](action, changed[i].identifier, changed[i].clientX | 0, changed[i].clientY | 0);
        e.preventDefault();
      };
    };
    canvas.addEventListener('touchstart', touch(0), true);
    canvas.addEventListener('touchmove', touch(1), true);
    canvas.addEventListener('touchend', touch(2), true);
    canvas.addEventListener('touchcancel', touch(2), true);
    canvas.addEventListener('wheel', function (e) {
      if (Module['_zarnel_wheel'](e.clientX | 0, e.clientY | 0, e.deltaY, e.deltaMode, e.ctrlKey))
        e.preventDefault();
    }, true);
    window.addEventListener('blur', function () { Module['_zarnel_blur'](); }, true);
    document.addEventListener('visibilitychange', function () {
      if (document.hidden)
        Module['_zarnel_hidden']();
    }, true);
    window.addEventListener('beforeunload', function () { Module['_zarnel_unload'](); });
  },

  // The first connected gamepad with the standard layout, as the browser
  // last sampled it: see page.h.
  zarnel_standard_gamepad: function (pressed, axes, most, counts) {
    var pads = navigator.getGamepads ? navigator.getGamepads() : null;
    if (!pads)
      return -1;
    for (var i = 0; i < pads.length; i++) {
      var pad = pads[i];
      if (!pad || !pad.connected || pad.mapping !== 'standard')
        continue;
      var buttons = Math.min(pad.buttons.length, most), axisCount = Math.min(pad.axes.length, most);
      for (var b = 0; b < buttons; b++) {
        var button = pad.buttons[b];
        HEAPU8[pressed + b] = (typeof button === 'object' ? button.pressed : button == 1) ? 1 : 0;
      }
      for (var a = 0; a < axisCount; a++)
        HEAPF64[(axes >> 3) + a] = pad.axes[a];
      HEAP32[counts >> 2] = buttons;
      HEAP32[(counts >> 2) + 1] = axisCount;
      return 1;
    }
    return 0;
  },

  // The game's frames, one at each of the browser's animation frames, with
  // Module's preMainLoop and postMainLoop hooks around each, as Emscripten's
  // own loop calls them (the benchmark times frames with them). A loop
  // started anew ends the one before.
  $zarnelFrames: {loop: 0},
  zarnel_start_frames__deps: ['$zarnelFrames'],
  zarnel_start_frames: function () {
    var loop = ++zarnelFrames.loop;
    var frame = function () {
      if (loop !== zarnelFrames.loop)
        return;
      if (Module['preMainLoop'])
        Module['preMainLoop']();
      Module['_zarnel_frame']();
      if (Module['postMainLoop'])
        Module['postMainLoop']();
      if (loop === zarnelFrames.loop)
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  },
  zarnel_stop_frames__deps: ['$zarnelFrames'],
  zarnel_stop_frames: function () {
    zarnelFrames.loop++;
  },

  // The screen the game shows, for the page's buttons and words.
  zarnel_screen_shown: function (name) {
    if (Module['onScreen'])
      Module['onScreen'](UTF8ToString(name));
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
  // Saves are ASCII: one byte a character.
  $zarnelStorageCopy: function (value, buffer, capacity) {
    for (var i = 0; i < value.length && i < capacity; i++)
      HEAPU8[buffer + i] = value.charCodeAt(i) & 0xFF;
    return value.length;
  },

  zarnel_storage_read__deps: ['$zarnelStorageCopy'],
  zarnel_storage_read: function (key, buffer, capacity) {
    var value;
    try {
      value = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
      return -2;
    }
    return value === null ? -1 : zarnelStorageCopy(value, buffer, capacity);
  },

  zarnel_storage_names__deps: ['$zarnelStorageCopy'],
  zarnel_storage_names: function (prefix, buffer, capacity) {
    var names = [];
    try {
      var p = UTF8ToString(prefix), storage = window.localStorage;
      for (var i = 0; i < storage.length; i++) {
        var key = storage.key(i);
        if (key !== null && key.indexOf(p) === 0 && key.indexOf('/', p.length) < 0)
          names.push(key.slice(p.length));
      }
    } catch (e) {
      return -2;
    }
    return names.length ? zarnelStorageCopy(names.join('\n'), buffer, capacity) : -1;
  },

  // The site's data cleared from the browser's own menus fires no event: a
  // marker, put there when the page starts, is checked before each change.
  // Once it has gone the page writes nothing more, so that the clearing
  // sticks; the next visit starts afresh.
  //
  // One tab plays at a time: the one that last took the game over, by
  // getting the focus or by "Play here"; its id is under zarnel/owner. A
  // tab that is not the owner changes nothing, and one that loses the game
  // pauses and says where it went.
  $zarnelTabs: {
    id: '', // made when the page starts: this object is written out as the build saw it
    owner: function () { return window.localStorage.getItem('zarnel/owner'); },
    watched: false,
  },

  zarnel_storage_claim__deps: ['$zarnelTabs'],
  zarnel_storage_claim: function () {
    if (!zarnelTabs.id)
      zarnelTabs.id = Math.random().toString(36).slice(2) + performance.timeOrigin.toString(36);
    if (Module['storageCleared'])
      return;
    try {
      var storage = window.localStorage;
      if (!Module['storageMarked'])
        storage.setItem('zarnel/marker', '1');
      Module['storageMarked'] = true;
      // A tab opened in front takes the game; one opened behind waits
      // until it is shown or gets the focus.
      if (document.hasFocus() || document.visibilityState === 'visible' ||
          zarnelTabs.owner() === null || Module['takingOver'])
        storage.setItem('zarnel/owner', zarnelTabs.id);
    } catch (e) {
    }
    if (zarnelTabs.watched)
      return;
    zarnelTabs.watched = true;
    window.addEventListener('storage', function (e) {
      if (e.key === 'zarnel/owner' && e.oldValue === zarnelTabs.id && e.newValue !== zarnelTabs.id) {
        Module['_zarnel_yield']();
        if (Module['onYield'])
          Module['onYield']();
      }
    });
    var claim = function () {
      if (!Module['storageCleared'] && document.visibilityState === 'visible' &&
          zarnelTabs.owner() !== zarnelTabs.id)
        Module['takeOver']();
    };
    window.addEventListener('focus', claim);
    document.addEventListener('visibilitychange', claim);
    Module['takeOver'] = function () {
      Module['takingOver'] = true;
      Module['_zarnel_take_over']();
      Module['takingOver'] = false;
      if (Module['onTakeOver'])
        Module['onTakeOver']();
    };
  },

  // 1 when this tab may change the storage; -1 once the site's data was
  // cleared while the page was open; -3 while another tab has the game.
  $zarnelStorageOpen__deps: ['$zarnelTabs'],
  $zarnelStorageOpen: function () {
    if (Module['storageCleared'])
      return -1;
    var storage = window.localStorage;
    if (Module['storageMarked'] && storage.getItem('zarnel/marker') === null) {
      Module['storageCleared'] = true;
      if (Module['onStorageCleared'])
        Module['onStorageCleared']();
      return -1;
    }
    var owner = zarnelTabs.owner();
    return owner === null || owner === zarnelTabs.id ? 1 : -3;
  },

  zarnel_storage_write__deps: ['$zarnelStorageOpen'],
  zarnel_storage_write: function (key, data, length) {
    var value = '';
    for (var i = 0; i < length; i++)
      value += String.fromCharCode(HEAPU8[data + i]);
    try {
      var open = zarnelStorageOpen();
      if (open < 0)
        return open;
      window.localStorage.setItem(UTF8ToString(key), value);
      return 1;
    } catch (e) {
      return 0;
    }
  },

  zarnel_storage_remove__deps: ['$zarnelStorageOpen'],
  zarnel_storage_remove: function (key) {
    try {
      var open = zarnelStorageOpen();
      if (open < 0)
        return open;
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

  // Nonzero once the browser has told of a gamepad (it does once one is
  // used on the page); before that there is nothing to sample.
  zarnel_gamepads_seen: function () {
    return Module['gamepadsSeen'] && Module['gamepadsSeen']() ? 1 : 0;
  },

  // For the page's live region.
  zarnel_announce: function (text) {
    if (Module['announce'])
      Module['announce'](UTF8ToString(text));
  },

  // ?seed=N in the page's address, read as the desktop reads --seed N: digits
  // only, 0 to 4294967295. A bad value goes to the page to be shown.
  zarnel_address_seed: function (out) {
    var address = new URLSearchParams(location.search);
    var value = address.get('seed');
    if (value === null)
      return 0;
    // The daily puzzle is the day's deal for every player.
    if (address.has('daily')) {
      if (Module['onBadAddress'])
        Module['onBadAddress']('The daily puzzle is the same for every player: the seed in the ' +
                               'address is left aside.');
      return 0;
    }
    if (/^[0-9]+$/.test(value) && Number(value) <= 4294967295) {
      HEAPU32[out >> 2] = Number(value);
      return 1;
    }
    if (Module['onBadAddress'])
      Module['onBadAddress']('The seed "' + zarnelQuoted(value) + '" in the address is not a whole ' +
                             'number from 0 to 4294967295: this deal is seeded by the time.');
    return 0;
  },
  zarnel_address_seed__deps: ['$zarnelQuoted'],

  // What the address holds, cut short to be quoted in one line.
  $zarnelQuoted: function (value) {
    return value.length > 24 ? value.slice(0, 24) + '\u2026' : value;
  },

  // ?points=N: a size the menu does not offer, dealt at once; the game
  // gives the sizes a player may choose.
  zarnel_address_points__deps: ['$zarnelQuoted'],
  zarnel_address_points: function (fewest, most) {
    var value = new URLSearchParams(location.search).get('points');
    if (value === null)
      return 0;
    if (/^[0-9]+$/.test(value) && Number(value) >= fewest && Number(value) <= most)
      return Number(value);
    if (Module['onBadAddress'])
      Module['onBadAddress']('The number of points "' + zarnelQuoted(value) + '" in the address is ' +
                             'not a whole number from ' + fewest + ' to ' + most +
                             ': the main menu opens.');
    return 0;
  },

  // ?daily, or ?daily=YYYY-MM-DD for another day's: days since 1970-01-01
  // in UTC, counted as the game counts them (web/daily.js). Today is the
  // day the page started: a daily begun before midnight stays that day's.
  zarnel_address_daily__deps: ['$zarnelQuoted'],
  zarnel_address_daily: function () {
    var address = new URLSearchParams(location.search);
    if (!address.has('daily'))
      return -1;
    var value = address.get('daily');
    if (Module['dailyToday'] === undefined)
      Module['dailyToday'] = zarnelDaily.today();
    if (value === '')
      return Module['dailyToday'];
    // No player has a day to come yet.
    var day = zarnelDaily.parseDayText(value);
    if (day !== null && day <= Module['dailyToday'])
      return day;
    if (Module['onBadAddress'])
      Module['onBadAddress']('The day "' + zarnelQuoted(value) + '" in the address is not a date ' +
                             'YYYY-MM-DD from 1970-01-01 to today: the main menu opens.');
    return -1;
  },

  // ?replay=CODE: the code as it stands, for the game to read (and check).
  zarnel_address_replay: function (buffer, capacity) {
    var value = new URLSearchParams(location.search).get('replay');
    if (value === null)
      return -1;
    for (var i = 0; i < value.length && i < capacity; i++)
      HEAPU8[buffer + i] = value.charCodeAt(i) & 0xFF;
    return value.length;
  },

  // The code of ?replay=CODE that the game cannot watch, and why.
  zarnel_refuse_replay__deps: ['$zarnelQuoted'],
  zarnel_refuse_replay: function (why) {
    var value = new URLSearchParams(location.search).get('replay') || '';
    if (Module['onBadAddress'])
      Module['onBadAddress']('The replay "' + zarnelQuoted(value) + '" in the address cannot be watched (' +
                             UTF8ToString(why) + '): the main menu opens.');
  },

  // A solve's replay code, for the page's "Copy replay"; 0 takes it back.
  zarnel_share_replay: function (code) {
    if (Module['onShareReplay'])
      Module['onShareReplay'](code ? UTF8ToString(code) : null);
  },

  // The daily puzzle's result, for the page's "Copy result"; 0 takes it back.
  zarnel_share_result: function (line) {
    if (Module['onShareResult'])
      Module['onShareResult'](line ? UTF8ToString(line) : null);
  },
});
