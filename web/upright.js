// Keeps the game upright and sharp. The game is landscape: on a touch
// device held in portrait the page shows its drawn "turn your device" screen
// and sends the game to the background until it is landscape again;
// entering fullscreen there locks landscape where the browser allows it.
// The canvas is drawn at its CSS size times the device's pixel ratio, at
// most kMaxSide pixels a side and kMaxPixels in all (a buffer costs memory).
(function () {
  'use strict';
  var kMaxSide = 4096, kMaxPixels = 8 * 1048576;
  var turn = document.getElementById('turn');
  var portrait = window.matchMedia('(orientation: portrait)');
  var touch = navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches;
  if (touch) turn.classList.add('armed');

  var boundSaid = '';
  Module.lagoonettaPixelRatio = function () {
    var dpr = window.devicePixelRatio || 1;
    var w = Math.max(window.innerWidth, 1), h = Math.max(window.innerHeight, 1);
    var ratio = Math.min(dpr, kMaxSide / Math.max(w, h), Math.sqrt(kMaxPixels / (w * h)));
    if (ratio < dpr) {
      var said = 'lagoonetta: drawing at a pixel ratio of ' + ratio.toFixed(2) + ' rather than ' + dpr +
                 ' (the canvas holds at most ' + kMaxSide + ' pixels a side, ' + kMaxPixels + ' in all)';
      if (said !== boundSaid) console.info(boundSaid = said);
    }
    Module.lagoonettaDrawnRatio = ratio;
    return ratio;
  };

  var started = false, told = false;
  function turnedAway() { return touch && portrait.matches; }
  function tell() {
    var away = turnedAway();
    if (!started || away === told) return;
    told = away;
    Module.ccall('lagoonetta_setTurnedAway', null, ['number'], [away ? 1 : 0]);
  }
  if (portrait.addEventListener) portrait.addEventListener('change', tell); else portrait.addListener(tell);
  window.addEventListener('resize', tell);
  Module.lagoonettaOnFirstFrame = (Module.lagoonettaOnFirstFrame || []).concat(function () {
    started = true;
    tell();
  });

  function lockLandscape() {
    if (!touch || !screen.orientation || !screen.orientation.lock) return;
    screen.orientation.lock('landscape').catch(function () { /* not allowed here: the turn screen asks */ });
  }
  document.addEventListener('fullscreenchange', function () {
    if (document.fullscreenElement) lockLandscape();
  });
  // An installed game opens fullscreen.
  if (window.matchMedia('(display-mode: fullscreen)').matches) lockLandscape();
})();
