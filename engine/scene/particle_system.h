#pragma once
// Particle systems read from property-list files. They emit until their
// duration ends or they are stopped; with auto-remove a finished system
// leaves its parent once its last particle is gone. Hidden ones still run.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace reef {

struct Texture;

struct ParticleConfig {
    double duration = -1;  // -1: endless
    int maxParticles = 50;
    float life = 1, lifeVar = 0;
    float angle = 90, angleVar = 0;
    float speed = 50, speedVar = 0;
    Vec2 gravity;
    Vec2 posVar;
    float startSize = 10, startSizeVar = 0, endSize = 10, endSizeVar = 0;
    Color4F startColour{1, 1, 1, 1}, endColour{1, 1, 1, 0};
    float rotStart = 0, rotEnd = 0;
    std::string textureFile;
};

// Reads a property list; false (with a log line naming the file) when the
// text is not one. Unknown keys are ignored; bad numbers keep defaults.
bool parseParticleConfig(std::string_view text, ParticleConfig& out, std::string_view fileForLog);

class ParticleSystem : public Node {
public:
    static Ptr<ParticleSystem> create(std::string_view plistFile);
    static Ptr<ParticleSystem> create(const ParticleConfig& config);
    // Forgets the files read so far (the engine's reset).
    static void forgetFiles();
    ParticleSystem();
    NodeKind kind() const override { return NodeKind::Particles; }

    void stopSystem();
    void resetSystem();
    bool isActive() const { return active_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setStartSize(float s) { cfg_.startSize = s; }
    void setEndSize(float s) { cfg_.endSize = s; }
    float getStartSize() const { return cfg_.startSize; }
    float getEndSize() const { return cfg_.endSize; }
    void setDuration(double d) { cfg_.duration = d; }
    double getDuration() const { return cfg_.duration; }
    std::size_t particleCount() const { return live_; }
    const ParticleConfig& config() const { return cfg_; }
    const std::string& file() const { return file_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& r, const Affine& world) override;

private:
    struct Particle {
        Vec2 pos, vel;
        float size, dsize, rot, drot, life, age;
        Color4F colour, dcolour;
    };
    float rnd();  // -1..1
    void emitOne();

    ParticleConfig cfg_;
    std::string file_;
    Texture* texture_ = nullptr;
    std::vector<Particle> particles_;
    std::vector<ParticleQuad> quads_;
    std::size_t live_ = 0;
    double elapsed_ = 0;
    double emitCarry_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
    std::uint32_t seed_ = 1;
};

}  // namespace reef
