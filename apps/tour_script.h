#pragma once
// The tour script (apps/scripts/tour.script), built into the program: the
// monkey plays its activity sections to reach and finish activities.
#include <string>
#include <string_view>

extern const char* const kTourScript;

// The steps between "# -- screen NAME" and "# -- end": from the level
// selection into that activity, through its visit and back. Empty when
// the tour has no such section.
std::string tourSection(std::string_view screen);
