#pragma once
// The first scene: a puzzle drops together while the game's name hops in
// under it; after eight seconds the title screen takes over. No input.
#include <array>

#include "game/frame/screen_layer.h"

class SplashScreen : public ScreenLayer {
public:
    static reef::Ptr<reef::Scene> createScene();
    bool init() override;

    reef::Sprite* piece(int slot) const { return pieces_[std::size_t(slot)]; }
    reef::Sprite* letter(int slot) const { return letters_[std::size_t(slot)]; }

private:
    void buildPuzzle();
    void buildLetters();
    void changeScene();

    reef::Sprite* background_ = nullptr;
    reef::Sprite* puzzleShadow_ = nullptr;
    reef::Sprite* textShadow_ = nullptr;
    std::array<reef::Sprite*, 13> pieces_{};
    std::array<reef::Sprite*, 11> letters_{};
};
