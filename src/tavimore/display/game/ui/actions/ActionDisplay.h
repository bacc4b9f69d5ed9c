#pragma once

#include <memory>
#include <vector>

#include "engine/render/BlendMode.h"
#include "engine/texture/Texture.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"
#include "tavimore/display/game/ui/actions/ActionSymbols.h"

namespace engine::displaylist {
class Image;
}
namespace engine::input {
class TouchNotice;
}
namespace engine::text {
class TextField;
}
namespace engine::ui {
class SliceImage;
class ThreeSliceImage;
}  // namespace engine::ui

namespace tavimore::display::game::ui::actions {

// One segment of the action bar: a fixed box `itemWidth` × 32 at its
// origin, drawn from its own batch (normal-blended quads, then additive
// ones) over a three-slice background that reaches 18 beyond the box on
// either side and 8 above and below it. Inside the bar the bar merges this
// batch into its own; the item never draws its children one by one.
//
// Touch: the whole item is one touch target (a touch on the background's
// margin is the item's too). While enabled, a touch that begins inside the
// box presses it, moving keeps it pressed exactly while the touch is inside
// the box, and ending inside while pressed sends "triggered" (not bubbling)
// unless the engine cancelled the touch; a touch that begins on the margin
// presses the item once it moves into the box. A disabled item lets touches
// pass on to its ancestors and never triggers.
//
// Looks: the background at alpha 1 (0.5 disabled); every other piece at
// `pressedAlpha`: 1, or 0.4 while pressed or disabled. A change of either
// flag rebatches the item. Kinds add their pieces after the background, in
// the order they made them; symbols are additive and bilinear.
class ActionDisplay : public components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(ActionDisplay)
public:
    static constexpr double FIRST_SEGMENT_SIZE = 28;
    static constexpr double SECOND_SEGMENT_SIZE = 4;
    static constexpr double LEFT_MARGIN = 18;
    static constexpr double RIGHT_MARGIN = 18;
    static constexpr double TOP_MARGIN = 8;
    static constexpr double BOTTOM_MARGIN = 8;
    static constexpr double HEIGHT = 32;
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr uint32_t GLOW_COLOR = 0x87D9F8;

    // An argument error for a null background texture.
    ActionDisplay(double width, engine::texture::TexturePtr backgroundTexture);
    ~ActionDisplay() override;

    double itemWidth() const noexcept { return _width; }
    bool enabled() const noexcept { return _enabled; }
    virtual void setEnabled(bool value);
    bool pressed() const noexcept { return _pressed; }

    // Inside an action bar through the bar's removeDisplay, so that its list
    // of items stays in step; elsewhere a plain removal. Disposes when asked.
    std::shared_ptr<engine::displaylist::DisplayObject> removeFromParent(bool dispose = false);

    // The box (0, 0, itemWidth, 32) by the fixed-size bounds rule.
    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    void render(engine::render::RenderState& state, double parentAlpha) override;

    const std::shared_ptr<engine::ui::ThreeSliceImage>& backgroundImage() const noexcept { return _backgroundImage; }
    // The symbol images in drawing order (none for most kinds).
    const std::vector<std::shared_ptr<engine::displaylist::Image>>& symbolImages() const noexcept { return _symbols; }

protected:
    // The background; kinds call it first, then add their own pieces.
    void batchContents(components::MultiQuadBatch& batch) override;
    double pressedAlpha() const noexcept { return !_enabled || _pressed ? 0.4 : 1; }
    // The press rule above; the slider replaces it.
    virtual void onTouched(engine::input::TouchNotice& notice);
    // Stores the flag and rebatches on a change.
    void setPressed(bool value);
    // Only stores it.
    void storePressed(bool value) noexcept { _pressed = value; }

    // Three-slice images of the background's texture set, and the one drawn.
    std::shared_ptr<engine::ui::ThreeSliceImage> makeBackground(engine::texture::TexturePtr texture,
                                                                double width) const;
    void setBackgroundImage(std::shared_ptr<engine::ui::ThreeSliceImage> image);

    // Adds the pieces as additive images (children), drawn by batchSymbols.
    void addSymbols(const std::vector<ActionSymbols::Piece>& pieces);
    void batchSymbols(components::MultiQuadBatch& batch) const;

    // A child's quads in the item's space.
    void batchImage(components::MultiQuadBatch& batch, const engine::displaylist::Image& image, double alpha,
                    engine::render::BlendMode mode) const;
    void batchSlices(components::MultiQuadBatch& batch, const engine::ui::SliceImage& image, double alpha,
                     engine::render::BlendMode mode) const;
    void batchText(components::MultiQuadBatch& batch, const engine::text::TextField& field, double alpha,
                   engine::render::BlendMode mode) const;

private:
    double _width;
    bool _enabled = true;
    bool _pressed = false;
    std::shared_ptr<engine::ui::ThreeSliceImage> _backgroundImage;
    std::vector<std::shared_ptr<engine::displaylist::Image>> _symbols;
};

using ActionDisplayPtr = std::shared_ptr<ActionDisplay>;

}  // namespace tavimore::display::game::ui::actions
