#pragma once
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace reef {

struct Texture;

// An image on a node. Its content size is the image's; changing the image
// changes the size. A missing image gives an empty sprite of size zero.
class Sprite : public Node {
public:
    static Ptr<Sprite> create();
    static Ptr<Sprite> create(std::string_view file);
    Sprite();
    NodeKind kind() const override { return NodeKind::Sprite; }

    void setTexture(std::string_view file);
    const Texture* getTexture() const { return texture_; }
    // The image file currently shown (empty for an empty sprite).
    const std::string& getImageFile() const { return file_; }
    void setFlippedX(bool f) { flipX_ = f; }
    bool isFlippedX() const { return flipX_; }

    void draw(Renderer& r, const Affine& world) override;

private:
    Texture* texture_ = nullptr;
    std::string file_;
    bool flipX_ = false;
};

}  // namespace reef
