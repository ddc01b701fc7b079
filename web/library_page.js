// Calls the program makes into the page that the page bounds itself.
mergeInto(LibraryManager.library, {
  // SDL sizes the canvas's drawing buffer by this: the page caps it where a
  // large screen would cost too much memory (web/upright.js).
  emscripten_get_device_pixel_ratio: function () {
    if (Module['lagoonettaPixelRatio']) return Module['lagoonettaPixelRatio']();
    return (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
  },
});
