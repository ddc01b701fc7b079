#pragma once
// The headless backend: image sizes from file headers, fixed font metrics,
// and a renderer that only counts. Links no platform library.
namespace reef {

void installHeadlessServices();

}  // namespace reef
