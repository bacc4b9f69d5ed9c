#pragma once

#include "quandrel/display/IStageResizePolicy.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::display {

// A fixed scale: `scale` device pixels per stage unit. The stage is the
// window's size divided by (scale ÷ content scale factor); the viewport is
// the whole window.
class ArbitraryScalePolicy : public runtime::Object, public IStageResizePolicy {
    ORVIK_CLASS(ArbitraryScalePolicy)
public:
    explicit ArbitraryScalePolicy(double scale);

    double scale() const noexcept { return _scale; }
    void resize(engine::displaylist::Stage& stage, runtime::geom::Rectangle& viewPort, double newWidth,
                double newHeight, double stageScaleFactor) override;

private:
    const double _scale;
};

}  // namespace quandrel::display
