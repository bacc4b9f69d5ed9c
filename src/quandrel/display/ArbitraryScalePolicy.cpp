/*
 * Sizes the stage so that its content keeps a fixed scale whatever the window size.
 */
#include "quandrel/display/ArbitraryScalePolicy.h"

#include "engine/displaylist/Stage.h"
#include "runtime/ClassBuilder.h"
#include "runtime/geom/Rectangle.h"

namespace quandrel::display {

ORVIK_DEFINE_CLASS(ArbitraryScalePolicy, "quandrel.display::ArbitraryScalePolicy", runtime::Object,
                   .implements<IStageResizePolicy>())

ArbitraryScalePolicy::ArbitraryScalePolicy(double scale) : _scale(scale) {}

void ArbitraryScalePolicy::resize(engine::displaylist::Stage& stage, runtime::geom::Rectangle& viewPort,
                                  double newWidth, double newHeight, double stageScaleFactor) {
    // With scale 2, content scale factor 1 and a width of 800, the stage is 400 units wide; with
    // factor 2 it is 800. Scale and factor both act as divisors and must not be zero.
    stage.setStageWidth(newWidth / (_scale / stageScaleFactor));
    stage.setStageHeight(newHeight / (_scale / stageScaleFactor));
    viewPort.x = 0;
    viewPort.y = 0;
    viewPort.width = newWidth;
    viewPort.height = newHeight;
}

}  // namespace quandrel::display
