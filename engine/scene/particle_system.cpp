/*
 * Loads particle settings from XML property lists and simulates and draws the particles they
 * describe. A file is resolved, parsed, limited and remembered by name, and a failure yields an
 * empty system instead of null. Each system owns a fixed pool in which the first live_ slots are
 * in use. Once the node enters, the scheduled update emits into free slots, then ages and moves
 * the live ones, and draw turns those into quads.
 */
#include "engine/scene/particle_system.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "engine/core/number_text.h"
#include "engine/platform/log.h"
#include "engine/resources/asset_file.h"
#include "engine/resources/asset_limits.h"
#include "engine/resources/texture_cache.h"
#include "engine/storage/file_utils.h"

namespace reef {

namespace {
std::uint32_t g_systems = 0;

// On failure out is left untouched. Infinities and NaN are refused, which the clamping of the
// settings later relies on.
bool toFloat(const char* s, float& out) {
    if (!s) return false;
    std::string_view v(s);
    while (!v.empty() && (v.front() == ' ' || v.front() == '\n' || v.front() == '\t')) v.remove_prefix(1);
    float f = 0;
    auto r = fromChars(v.data(), v.data() + v.size(), f);
    if (r.ec != std::errc() || !std::isfinite(f)) return false;
    out = f;
    return true;
}

// lo must not exceed hi, or std::clamp is undefined.
template <class T>
void clampTo(T& v, T lo, T hi) { v = std::clamp(v, lo, hi); }

// A picture named by a file (never empty here) is one of the asset folders' own: no way up
// and out of them, no absolute path.
bool insideAssets(std::string_view name) {
    if (name.front() == '/') return false;
    for (std::size_t at = 0; at <= name.size();) {
        // Compares whole path segments: "fx/../a.png" yields "fx" and then "..", and is refused,
        // while "a..b.png" is one segment and passes. When no slash is left, the end is the length
        // of the name and the loop finishes after that segment.
        const std::size_t end = std::min(name.find('/', at), name.size());
        if (name.substr(at, end - at) == "..") return false;
        at = end + 1;
    }
    return true;
}

// Sizes, variance and count within the limits, the count cut further so
// that every particle at its largest covers at most the stated area.
void clampWork(ParticleConfig& c) {
    const float most = limits::kMaxParticleSize;
    clampTo(c.startSize, 0.0f, most);
    clampTo(c.endSize, 0.0f, most);
    // The sizes must be clamped first: with startSize between 0 and most, the lower bound is at
    // most 0 and the upper at least 0. The variance may be negative, but size plus its magnitude
    // stays within most.
    clampTo(c.startSizeVar, c.startSize - most, most - c.startSize);
    clampTo(c.endSizeVar, c.endSize - most, most - c.endSize);
    const double largest =
        std::max({c.startSize + std::fabs(c.startSizeVar), c.endSize + std::fabs(c.endSizeVar), 1.0f});
    // A start of 60 with variance 20 and an end of 40 with variance 10 give a largest size of 80,
    // so each particle counts as 6400 units of area. The floor of 1 avoids dividing by zero when
    // both sizes are 0.
    const double byArea = limits::kMaxParticleArea / (largest * largest);
    c.maxParticles = int(std::min<double>(c.maxParticles, std::min<double>(limits::kMaxParticles, byArea)));
}
}  // namespace

// Writes out only on success; settings the file does not mention keep the defaults of
// ParticleConfig.
bool parseParticleConfig(std::string_view text, ParticleConfig& out, std::string_view file) {
    pugi::xml_document doc;
    auto res = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!res || !dict) {
        log::printf("engine", "particle file unreadable: %.*s (%s)", int(file.size()), file.data(),
                    res ? "no property list" : res.description());
        return false;
    }
    ParticleConfig c;
    // A property list's dict alternates key and value elements, so the value is the sibling right
    // after its key. Default parsing drops comments and blank text, which would otherwise come
    // between them.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node v = k.next_sibling();
        if (!v) break;
        std::string_view key = k.child_value();
        std::string_view type = v.name();
        if (key == "textureFileName" && type == "string") {
            // An empty name is accepted and means no texture. It is tested first because
            // insideAssets reads the first character.
            if (!*v.child_value() || insideAssets(v.child_value())) c.textureFile = v.child_value();
            else log::printf("engine", "particle file %.*s: picture name refused (outside the asset folders)",
                             int(file.size()), file.data());
            continue;
        }
        float f = 0;
        if (!(type == "real" || type == "integer") || !toFloat(v.child_value(), f)) continue;
        // maxParticles is clamped while still a float, since converting an out-of-range float to
        // int is undefined.
        if (key == "duration") c.duration = f;
        else if (key == "maxParticles") c.maxParticles = int(std::clamp(f, 0.0f, float(limits::kMaxParticles)));
        else if (key == "particleLifespan") c.life = f;
        else if (key == "particleLifespanVariance") c.lifeVar = f;
        else if (key == "angle") c.angle = f;
        else if (key == "angleVariance") c.angleVar = f;
        else if (key == "speed") c.speed = f;
        else if (key == "speedVariance") c.speedVar = f;
        else if (key == "gravityx") c.gravity.x = f;
        else if (key == "gravityy") c.gravity.y = f;
        else if (key == "sourcePositionVariancex") c.posVar.x = f;
        else if (key == "sourcePositionVariancey") c.posVar.y = f;
        else if (key == "startParticleSize") c.startSize = f;
        else if (key == "startParticleSizeVariance") c.startSizeVar = f;
        else if (key == "finishParticleSize") c.endSize = f;
        else if (key == "finishParticleSizeVariance") c.endSizeVar = f;
        else if (key == "startColorRed") c.startColour.r = f;
        else if (key == "startColorGreen") c.startColour.g = f;
        else if (key == "startColorBlue") c.startColour.b = f;
        else if (key == "startColorAlpha") c.startColour.a = f;
        else if (key == "finishColorRed") c.endColour.r = f;
        else if (key == "finishColorGreen") c.endColour.g = f;
        else if (key == "finishColorBlue") c.endColour.b = f;
        else if (key == "finishColorAlpha") c.endColour.a = f;
        else if (key == "rotationStart") c.rotStart = f;
        else if (key == "rotationEnd") c.rotEnd = f;
    }
    // Keep a hostile file from asking for absurd work.
    clampTo(c.life, 0.0f, 60.0f);
    clampTo(c.lifeVar, 0.0f, 60.0f);
    // Done after the loop because the keys may come in any order and the count limit depends on
    // all four size settings.
    clampWork(c);
    // Any negative duration means endless: update ends emission only for durations of 0 or more.
    if (c.duration < 0) c.duration = -1;
    out = c;
    return true;
}

namespace {
// Good files are parsed once; bad ones are reported once. Both forgotten
// by the engine's reset.
std::map<std::string, ParticleConfig, std::less<>> g_good;
std::set<std::string, std::less<>> g_bad;
}  // namespace

void ParticleSystem::forgetFiles() {
    g_good.clear();
    g_bad.clear();
}

// Results are kept under the resolved path, so different names for one file share an entry; a name
// that does not resolve is its own key. A failure is remembered too, so a file that appears or is
// mended later is not tried again until forgetFiles.
Ptr<ParticleSystem> ParticleSystem::create(std::string_view plistFile) {
    auto& good = g_good;
    auto& bad = g_bad;
    ParticleConfig cfg;
    bool ok = false;
    const std::string path = FileUtils::get().fullPathForFilename(plistFile);
    const std::string key = path.empty() ? std::string(plistFile) : path;
    if (auto it = good.find(key); it != good.end()) {
        cfg = it->second;
        ok = true;
    } else if (bad.count(key)) {
        ok = false;
    } else if (path.empty()) {
        log::printf("engine", "particle file not found: %.*s", int(plistFile.size()), plistFile.data());
    } else if (std::string problem; auto text = readAsset(path, AssetKind::Particles, problem)) {
        ok = parseParticleConfig(*text, cfg, plistFile);
    } else {
        log::printf("engine", "particle file unreadable: %.*s (%s)", int(plistFile.size()), plistFile.data(),
                    problem.c_str());
    }
    if (ok) good.emplace(key, cfg);
    else bad.emplace(key);
    // With duration 0 the first update switches emission off, and if autoRemove_ is set the node
    // then takes itself out of the tree.
    if (!ok) {
        // An empty, finished system: present in the tree, emits nothing.
        cfg.maxParticles = 0;
        cfg.duration = 0;
    }
    Ptr<ParticleSystem> p = create(cfg);
    p->file_ = std::string(plistFile);
    return p;
}

Ptr<ParticleSystem> ParticleSystem::create(const ParticleConfig& config) {
    Ptr<ParticleSystem> p = make<ParticleSystem>();
    p->cfg_ = config;
    // The pool gets its full size here and emission never grows it. A negative count is raised to
    // 0, as the conversion to size_t would make it huge. Reserving as many quads spares draw any
    // reallocation.
    p->particles_.resize(std::size_t(std::max(0, config.maxParticles)));
    p->quads_.reserve(p->particles_.size());
    if (!config.textureFile.empty()) p->texture_ = TextureCache::get().texture(config.textureFile);
    return p;
}

// The counter gives each new system a different seed, so systems with equal settings do not move
// in lockstep.
ParticleSystem::ParticleSystem() : seed_(0x9e3779b9u ^ (++g_systems * 2654435761u)) { setAnchorPoint({0, 0}); }

// Returns a value from -1 to about 1, built from the upper 24 bits of the state. The sequence
// depends only on the seed and the number of draws, so adding or reordering calls changes how
// every later particle looks.
float ParticleSystem::rnd() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return float((seed_ >> 8) & 0xffffff) / float(0x7fffff) - 1.0f;
}

void ParticleSystem::stopSystem() {
    // Ends emission only; live particles go on ageing in update until they run out.
    active_ = false;
    elapsed_ = cfg_.duration;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    // Old particles are marked as expired, not dropped. The next update's sweep frees their slots,
    // and as that sweep follows emission, a full pool starts refilling one update later.
    for (std::size_t i = 0; i < live_; ++i) particles_[i].age = particles_[i].life;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Creating a system does not start it: without this call update would not run and nothing
    // would be emitted.
    scheduleUpdate();
}

void ParticleSystem::emitOne() {
    if (live_ >= particles_.size()) return;
    Particle& p = particles_[live_++];
    // Positions are relative to the node. Braces evaluate from left to right, so x takes its
    // random value before y.
    p.pos = {cfg_.posVar.x * rnd(), cfg_.posVar.y * rnd()};
    const double a = (cfg_.angle + cfg_.angleVar * rnd()) * std::numbers::pi / 180.0;
    const float sp = cfg_.speed + cfg_.speedVar * rnd();
    p.vel = {float(std::cos(a) * sp), float(std::sin(a) * sp)};
    // The floor keeps the divisions by life below finite, even when the variance takes the life to
    // 0 or under.
    p.life = std::max(0.01f, cfg_.life + cfg_.lifeVar * rnd());
    p.age = 0;
    p.size = std::max(0.0f, cfg_.startSize + cfg_.startSizeVar * rnd());
    const float end = std::max(0.0f, cfg_.endSize + cfg_.endSizeVar * rnd());
    // Rates are linear, so that the end value is reached just as the life runs out: from size 10
    // to 30 over a life of 2 is 10 per second.
    p.dsize = (end - p.size) / p.life;
    p.rot = cfg_.rotStart;
    p.drot = (cfg_.rotEnd - cfg_.rotStart) / p.life;
    p.colour = cfg_.startColour;
    p.dcolour = {(cfg_.endColour.r - p.colour.r) / p.life, (cfg_.endColour.g - p.colour.g) / p.life,
                 (cfg_.endColour.b - p.colour.b) / p.life, (cfg_.endColour.a - p.colour.a) / p.life};
}

void ParticleSystem::update(float dt) {
    if (active_) {
        elapsed_ += dt;
        if (cfg_.maxParticles > 0 && cfg_.life > 0) {
            // The rate fills the pool once per average life. With 100 particles and a life of 2
            // that is 50 a second, so a dt of 0.05 adds 2.5: two are emitted and 0.5 carries over
            // to the next update.
            emitCarry_ += dt * (cfg_.maxParticles / cfg_.life);
            while (emitCarry_ >= 1.0 && live_ < particles_.size()) {
                emitOne();
                emitCarry_ -= 1.0;
            }
            // While the pool is full the carry would keep growing and later burst out as slots
            // come free, so at most one particle is owed.
            if (emitCarry_ > 1.0) emitCarry_ = 1.0;
        }
        // Tested after emitting, so the update that passes the end still emits its share.
        if (cfg_.duration >= 0 && elapsed_ >= cfg_.duration) active_ = false;
    }
    std::size_t i = 0;
    while (i < live_) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // The last live particle fills the gap: with 5 live and slot 2 expired, slot 4 is
            // copied to slot 2 and live_ becomes 4. The index stays put so that the moved particle
            // gets its own step. Drawing order is not kept.
            particles_[i] = particles_[--live_];
            continue;
        }
        // Velocity changes before position, so gravity already acts on this step's movement.
        p.vel += cfg_.gravity * dt;
        p.pos += p.vel * dt;
        p.size = std::max(0.0f, p.size + p.dsize * dt);
        p.rot += p.drot * dt;
        p.colour.r += p.dcolour.r * dt;
        p.colour.g += p.dcolour.g * dt;
        p.colour.b += p.dcolour.b * dt;
        p.colour.a += p.dcolour.a * dt;
        ++i;
    }
    if (!active_ && live_ == 0 && autoRemove_ && getParent()) {
        // Must stay the last thing update does: leaving the parent may drop the last reference, so
        // no member may be touched after it.
        unscheduleUpdate();
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& r, const Affine& world) {
    if (live_ == 0) return;
    quads_.clear();
    // Clamped before the conversion because rates and file values can take a channel outside 0 to
    // 1. The result is truncated, so 0.5 becomes 127.
    auto byte = [](float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    const float op = getOpacity() / 255.0f;
    for (std::size_t i = 0; i < live_; ++i) {
        const Particle& p = particles_[i];
        quads_.push_back({p.pos, p.size, p.rot, {byte(p.colour.r), byte(p.colour.g), byte(p.colour.b), byte(p.colour.a * op)}});
    }
    // A missing texture, or one that is not ok, is passed as null and the quads are still
    // submitted.
    r.drawParticles(texture_ && texture_->ok ? texture_ : nullptr, quads_.data(), quads_.size(), world);
}

}  // namespace reef
