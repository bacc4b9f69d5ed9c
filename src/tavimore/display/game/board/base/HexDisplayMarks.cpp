/*
 * Sets the marks shown on a hex: discovery, influence, artifact, monolith and victory points. The
 * setters alter images that batchContents has copied into a batch, so each change must be followed
 * by invalidateContents to be seen. Most plain show and hide setters go through setShown, which
 * spares a rebuild when nothing changes.
 */
#include "tavimore/display/game/board/base/HexDisplay.h"

#include <string>

#include "runtime/error/RangeError.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::game::board::base {

using engine::displaylist::Image;
using engine::displaylist::ImagePtr;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;

namespace {

void setShown(const ImagePtr& image, bool visible, bool& changed) {
    // The flag is raised here but never lowered, so one flag can gather the outcome of several
    // calls. A missing image counts as unchanged.
    if (image && image->visible() != visible) {
        image->setVisible(visible);
        changed = true;
    }
}

}  // namespace

void HexDisplay::setDiscoveryVisible(bool visible) {
    bool changed = false;
    setShown(_discovery.frame, visible, changed);
    setShown(_discovery.discovery, visible, changed);
    if (changed) {
        invalidateContents();
    }
}

void HexDisplay::setInfluenceSymbol(const std::shared_ptr<model::Species>& species) {
    if (!species) {
        // Hiding twice costs no rebuild. The change frame is left as it is, since it has its own
        // setter.
        if (!_influenceShown) {
            return;
        }
        _influenceShown = false;
        for (const ImagePtr& image : {_influence.frame, _influence.background, _influence.symbol}) {
            image->setVisible(false);
        }
        invalidateContents();
        return;
    }
    // There is no early return on this path: a new species alters colour and texture even when the
    // mark is already shown.
    _influenceShown = true;
    _influence.background->setColor(species->color);
    Image& symbol = *_influence.symbol;
    symbol.setTexture(BoardTextures::texture(assets(), INFLUENCE_SYMBOL_TEXTURES + species->name));
    // The size must follow the new texture before the mark is used, and the pivot is then set to
    // the texture's middle: a 30 by 20 texture gets the pivot 15, 10.
    symbol.readjustSize();
    symbol.setPivotX(symbol.texture()->width() / 2);
    symbol.setPivotY(symbol.texture()->height() / 2);
    for (const ImagePtr& image : {_influence.frame, _influence.background, _influence.symbol}) {
        image->setVisible(true);
    }
    invalidateContents();
}

void HexDisplay::setInfluenceChangeFrameVisible(bool visible) {
    bool changed = false;
    setShown(_influence.change, visible, changed);
    if (changed) {
        invalidateContents();
    }
}

void HexDisplay::setArtifactVisible(bool visible) {
    bool changed = false;
    setShown(_victoryPoint.artifact, visible, changed);
    if (changed) {
        invalidateContents();
    }
}

void HexDisplay::setMonolithVisible(bool visible) {
    bool changed = false;
    setShown(_victoryPoint.monolith, visible, changed);
    if (changed) {
        invalidateContents();
    }
}

void HexDisplay::setVictoryPoints(int32_t value) {
    // With four digit textures the values 0 to 3 pass and 4 throws. The check comes before any
    // assignment, so a refused value leaves the shown digit as it was.
    if (value < 0 || static_cast<size_t>(value) >= _victoryPoint.digitTextures.size()) {
        throw runtime::error::RangeError("no victory point digit for " + std::to_string(value));
    }
    _victoryPoints = value;
    Image& digit = *_victoryPoint.digit;
    digit.setTexture(_victoryPoint.digitTextures[static_cast<size_t>(value)]);
    digit.readjustSize();
    digit.setPivotX(digit.texture()->width() / 2);
    digit.setPivotY(digit.texture()->height() / 2);
    invalidateContents();
}

}  // namespace tavimore::display::game::board::base
