/*
 * Gives display list tests objects with known bounds and readable names, and a log of the notices
 * that reach them. The names set by sprite() are what NoticeLog writes into its lines, so a test
 * can compare the order of delivery as plain strings.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/DisplayObject.h"
#include "engine/displaylist/Sprite.h"
#include "engine/notice/Notice.h"

namespace enginetest {

// A display object that covers a fixed box of its own space, (0, 0, w, h).
class FixedBox : public engine::displaylist::DisplayObject {
public:
    FixedBox(double w, double h) : _w(w), _h(h) {}
    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override {
        runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
        double xs[4] = {0, _w, 0, _w};
        double ys[4] = {0, 0, _h, _h};
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        // All four corners are needed once the box is rotated. At 45 degrees a 10 × 10 box has two
        // opposite corners above each other, and those two alone would give a width of 0. The
        // first corner replaces the huge starting values.
        for (int i = 0; i < 4; ++i) {
            minX = std::min(minX, m.transformX(xs[i], ys[i]));
            maxX = std::max(maxX, m.transformX(xs[i], ys[i]));
            minY = std::min(minY, m.transformY(xs[i], ys[i]));
            maxY = std::max(maxY, m.transformY(xs[i], ys[i]));
        }
        return runtime::geom::Rectangle(minX, minY, maxX - minX, maxY - minY);
    }

private:
    double _w;
    double _h;
};

inline std::shared_ptr<engine::displaylist::Sprite> sprite(const std::string& name) {
    auto s = std::make_shared<engine::displaylist::Sprite>();
    s->setName(name);
    return s;
}

// Records "type target@currentTarget" for every listened notice.
class NoticeLog {
public:
    void listen(engine::displaylist::DisplayObject& o, const std::vector<std::string>& types) {
        for (const auto& t : types) {
            // The listener keeps a pointer to this log, so the log must stay in place for as long
            // as the object may still send notices.
            o.addNoticeListener(t, [this](engine::notice::Notice& e) {
                auto* target = e.targetAs<engine::displaylist::DisplayObject>();
                auto* current = e.currentTargetAs<engine::displaylist::DisplayObject>();
                lines.push_back(e.type() + " " + (target ? target->name() : "?") + "@" +
                                (current ? current->name() : "?"));
            });
        }
    }
    std::vector<std::string> lines;
};

}  // namespace enginetest
