/*
 * Renders a small sprite tree through a Painter and checks the drawing order, the accumulated
 * transform and alpha, and the balance of the state stack. The probes append to one shared log
 * while the stage walks the tree, so the order of the lines is the order of drawing. A second test
 * pops the stack of a fresh painter, which must throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Sprite.h"
#include "engine/displaylist/Stage.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Painter.h"
#include "runtime/error/IllegalOperationError.h"

using engine::displaylist::Sprite;
using engine::render::Painter;

namespace {

// Notes where and how opaque it is drawn.
class Probe : public Sprite {
public:
    explicit Probe(std::vector<std::string>& log) : _log(log) {}
    void render(Painter& painter) override {
        const auto& s = painter.state();
        _log.push_back(name() + " at " + std::to_string(static_cast<int>(s.modelviewMatrix.tx)) + "," +
                       std::to_string(static_cast<int>(s.modelviewMatrix.ty)) + " alpha " +
                       std::to_string(s.alpha).substr(0, 4));
        // The base class draws the children, so a parent's line comes before those of its
        // children.
        Sprite::render(painter);
    }

private:
    std::vector<std::string>& _log;
};

}  // namespace

TEST(Painter, DrawsVisibleObjectsInOrderWithTheirTransformAndAlpha) {
    std::vector<std::string> log;
    engine::displaylist::Stage stage(100, 100);
    auto a = std::make_shared<Probe>(log), b = std::make_shared<Probe>(log), hidden = std::make_shared<Probe>(log),
         clear = std::make_shared<Probe>(log), c = std::make_shared<Probe>(log);
    a->setName("a");
    b->setName("b");
    c->setName("c");
    hidden->setName("hidden");
    clear->setName("clear");
    stage.addChild(a);
    stage.addChild(c);
    a->addChild(hidden);
    a->addChild(b);
    a->addChild(clear);
    a->setX(10);
    a->setScale(2);
    a->setAlpha(0.5);
    b->setX(3);
    b->setY(4);
    // Position and alpha accumulate from the parent: x = 10 + 2 * 3 = 16, y = 2 * 4 = 8, alpha =
    // 0.5 * 0.5 = 0.25.
    b->setAlpha(0.5);
    hidden->setVisible(false);
    // Alpha 0 skips the object just as invisibility does: it neither logs nor counts.
    clear->setAlpha(0);
    c->setY(7);

    engine::render::NullBackend backend;
    Painter painter(backend);
    stage.render(painter);
    EXPECT_EQ(log, (std::vector<std::string>{"a at 10,0 alpha 0.50", "b at 16,8 alpha 0.25", "c at 0,7 alpha 1.00"}));
    EXPECT_EQ(painter.drawnObjects(), 3u);
    EXPECT_EQ(painter.state().alpha, 1);  // every push was popped
}

TEST(Painter, PopWithoutPushIsRefused) {
    engine::render::NullBackend backend;
    Painter painter(backend);
    EXPECT_THROW(painter.popState(), runtime::error::IllegalOperationError);
}
