#pragma once

#include <memory>

#include "runtime/ClassDecl.h"

namespace engine::displaylist {
class Stage;
}
namespace runtime::geom {
class Rectangle;
}

namespace quandrel::display {

// Sets the engine stage's logical size and the viewport in which the engine
// renders, from the runtime stage's (the window's) size in its own units and
// its content scale factor (device pixels per window unit). The viewport
// arrives empty and is given in window units. Implementations derive from
// runtime::Object too.
class IStageResizePolicy {
    ORVIK_INTERFACE(IStageResizePolicy)
public:
    virtual ~IStageResizePolicy() = default;
    virtual void resize(engine::displaylist::Stage& stage, runtime::geom::Rectangle& viewPort, double newWidth,
                        double newHeight, double stageScaleFactor) = 0;
};

using IStageResizePolicyPtr = std::shared_ptr<IStageResizePolicy>;

}  // namespace quandrel::display
