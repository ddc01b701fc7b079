#pragma once
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace reef {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

// Text with a system font name or a font file, an optional outline and an
// optional fixed box. Its content size is the rendered text's (or the box).
class Label : public Node {
public:
    static Ptr<Label> createWithSystemFont(std::string_view text, std::string_view font, float size);
    static Ptr<Label> createWithTTF(std::string_view text, std::string_view fontFile, float size,
                                    Size dimensions = {}, TextHAlign h = TextHAlign::Left,
                                    TextVAlign v = TextVAlign::Top);
    Label();
    NodeKind kind() const override { return NodeKind::Label; }

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    void enableOutline(Color4B colour, int width);
    void setTextColor(Color4B c) { textColour_ = c; }
    Color4B getTextColor() const { return textColour_; }
    void enableBold(bool on) { bold_ = on; }
    bool isBold() const { return bold_; }
    void setDimensions(Size s);

    const std::string& fontPath() const { return fontPath_; }
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return size_; }
    int outlineWidth() const { return outline_; }
    Color4B outlineColour() const { return outlineColour_; }
    Size dimensions() const { return dims_; }
    TextHAlign hAlign() const { return h_; }
    TextVAlign vAlign() const { return v_; }
    // Bumps whenever what is drawn changes (backends cache rendered text).
    unsigned revision() const { return revision_; }

    void draw(Renderer& r, const Affine& world) override;

private:
    void relayout();
    std::string text_, fontName_, fontPath_;
    float size_ = 12;
    int outline_ = 0;
    Color4B outlineColour_{0, 0, 0, 255};
    Color4B textColour_{255, 255, 255, 255};
    bool bold_ = false;
    Size dims_;
    TextHAlign h_ = TextHAlign::Left;
    TextVAlign v_ = TextVAlign::Top;
    unsigned revision_ = 0;
};

}  // namespace reef
