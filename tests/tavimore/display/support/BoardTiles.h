#pragma once

#include <memory>

#include "engine/render/RenderState.h"
#include "tavimore/display/components/MultiQuadBatch.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"
#include "tavimore/display/game/board/base/HexDisplay.h"

namespace displaytest {

// Sector tiles drawn as the board's hex layer draws them, without its
// overlay: every tile's base, upper and UI batches merged into three, the
// base and upper batches in the blend groups add, normal, multiply, then the
// moving planet halves run by run over all tiles, then the UI batch (add,
// normal). Tiles are placed by their owner.
class BoardTiles : public tavimore::display::components::MultiQuadBatchDisplayObjectContainer {
public:
    using Base = tavimore::display::components::MultiQuadBatchDisplayObjectContainer;
    using Batch = tavimore::display::components::MultiQuadBatch;
    using Key = tavimore::display::components::MultiQuadBatchIndex;
    using Hex = tavimore::display::game::board::base::HexDisplay;
    using Part = tavimore::display::game::board::base::planet::PlanetDisplay::MovingPart;

    BoardTiles() : Base(stillKeys()), _upper(stillKeys()), _ui({Key(Mode::Add), Key(Mode::Normal)}) {}

    int rebuilds = 0;

    void invalidateContents() override {
        _upper.clear();
        _ui.clear();
        Base::invalidateContents();
    }

    void render(engine::render::RenderState& state, double parentAlpha) override {
        if (!contentsValid()) validateContents();
        const double alpha = parentAlpha * this->alpha();
        batch()->render(state, alpha);
        _upper.render(state, alpha);
        for (Part part : {Part::Surfaces, Part::Masks, Part::ColonyShips}) {
            for (const auto& child : children()) {
                auto* hex = dynamic_cast<Hex*>(child.get());
                if (!hex || !hex->hasVisibleArea()) continue;
                state.pushMatrix();
                state.prependMatrix(hex->transformationMatrix());
                hex->renderPlanetParts(state, alpha, true, true, part);
                state.popMatrix();
            }
        }
        _ui.render(state, alpha);
    }

protected:
    void batchContents(Batch& batch) override {
        ++rebuilds;
        for (const auto& child : children()) {
            auto* hex = dynamic_cast<Hex*>(child.get());
            if (!hex) continue;
            if (!hex->contentsValid()) hex->validateContents();
            const runtime::geom::Matrix& m = hex->transformationMatrix();
            batch.addMultiQuadBatch(*hex->batch(), &m);
            _upper.addMultiQuadBatch(*hex->upperLayerBatch(), &m);
            _ui.addMultiQuadBatch(*hex->uiLayerBatch(), &m);
        }
    }

private:
    using Mode = engine::render::BlendMode;
    static std::vector<Key> stillKeys() { return {Key(Mode::Add), Key(Mode::Normal), Key(Mode::Multiply)}; }

    Batch _upper;
    Batch _ui;
};

}  // namespace displaytest
