#pragma once
// Particle files: XML property lists with the keys the engine's reader knows.

#include <string>

#include "look.h"

namespace lagoonetta::assets {

std::string particlePlist(const ParticleLook& look);

}  // namespace lagoonetta::assets
