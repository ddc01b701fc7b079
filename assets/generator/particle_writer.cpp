/*
 * Builds the text of a particle property list from a parsed look, without touching the disk.
 * particlePlist starts from the numbers for a short burst, overwrites some for endless systems and
 * lets the spread have the last word. The result becomes a table of keys and values that one loop
 * prints in order.
 */
#include "particle_writer.h"

#include <cstdio>
#include <vector>

namespace lagoonetta::assets {
namespace {

// The number is held as a double for both sorts; the integer flag picks the tag and drops any
// fraction on output.
struct Value {
    const char* key;
    double number;
    bool integer = false;
};

std::string formatReal(double v) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros: 200 / 255 gives 0.784314, and 8.0
    // gives 8.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string escapeXml(const std::string& s) {
    std::string out;
    // Working through the source one character at a time means the ampersand of an inserted entity
    // is not escaped again.
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string particlePlist(const ParticleLook& look) {
    // Bursts spray outwards and fade fast; endless systems drift up (bubbles,
    // notes) or fall (showers, drops). Angles: 90 is up, y grows upwards.
    double lifespan = 0.5, lifeVar = 0.2, angle = 90, angleVar = 180, speed = 140, speedVar = 50;
    double gravityY = -60, spreadX = 8, spreadY = 8, startSize = 22, startVar = 8, endSize = 4, endVar = 2;
    int maxParticles = 60;
    double startAlpha = 1.0;
    if (look.endless) {
        maxParticles = 50;
        lifespan = 1.6, lifeVar = 0.4, speed = 70, speedVar = 20, gravityY = 10;
        spreadX = 40, spreadY = 6, startSize = 18, startVar = 6, endSize = 26, endVar = 6;
        startAlpha = 0.9;
    }
    if (!look.endless && look.seconds > 1.0) lifespan = 0.8;  // the completion shower lingers a little
    // This must stay after the endless block: an endless Down look first gets a lifespan of 1.6
    // and 50 particles, and leaves here with 0.8 and 80.
    switch (look.spread) {
        case Spread::Around: angle = 90, angleVar = 180; break;
        case Spread::Up: angle = 90, angleVar = 25; break;
        case Spread::Down:
            angle = 270, angleVar = 12, speed = 220, speedVar = 40, gravityY = -200;
            lifespan = 0.8, lifeVar = 0.2, spreadX = 20, spreadY = 4, startSize = 10, startVar = 3;
            endSize = 6, endVar = 2;
            if (look.endless) maxParticles = 80;
            break;
    }
    // Channels are scaled from 0..255 to 0..1, so 51 becomes 0.2. Start and finish colours share
    // them and only alpha runs down to 0, so particles fade out without changing hue.
    const double r = look.colour.r / 255.0, g = look.colour.g / 255.0, b = look.colour.b / 255.0;
    const std::vector<Value> values = {
        {"duration", look.endless ? -1.0 : look.seconds},
        {"maxParticles", static_cast<double>(maxParticles), true},
        {"particleLifespan", lifespan},
        {"particleLifespanVariance", lifeVar},
        {"emitterType", 0, true},
        {"angle", angle},
        {"angleVariance", angleVar},
        {"speed", speed},
        {"speedVariance", speedVar},
        {"gravityx", 0},
        {"gravityy", gravityY},
        {"sourcePositionVariancex", spreadX},
        {"sourcePositionVariancey", spreadY},
        {"startParticleSize", startSize},
        {"startParticleSizeVariance", startVar},
        {"finishParticleSize", endSize},
        {"finishParticleSizeVariance", endVar},
        {"startColorRed", r},
        {"startColorGreen", g},
        {"startColorBlue", b},
        {"startColorAlpha", startAlpha},
        {"finishColorRed", r},
        {"finishColorGreen", g},
        {"finishColorBlue", b},
        {"finishColorAlpha", 0},
        {"rotationStart", 0},
        {"rotationEnd", 180},
    };
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist SYSTEM \"PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& v : values) {
        xml += "\t<key>" + std::string(v.key) + "</key>\n";
        xml += v.integer ? "\t<integer>" + std::to_string(static_cast<long long>(v.number)) + "</integer>\n"
                         : "\t<real>" + formatReal(v.number) + "</real>\n";
    }
    xml += "\t<key>textureFileName</key>\n\t<string>" + escapeXml(look.texture) + "</string>\n";
    xml += "</dict>\n</plist>\n";
    return xml;
}

}  // namespace lagoonetta::assets
