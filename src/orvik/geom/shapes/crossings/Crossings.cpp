/*
 * Measures how an outline lies against a rectangle by clipping its edges to the rectangle's band
 * of y and handing what lies left of it to record(). findCrossingsPathIt walks an iterator,
 * tracking the current point and the subpath's start; findCrossings takes ready-made pieces
 * instead. Curved segments are first cut into pieces in _tmp, which call back into this object
 * through accumulateCrossings. When an accumulate method answers true, the walk ends and the
 * partly filled counter is dropped.
 */
#include "orvik/geom/shapes/crossings/Crossings.h"

#include <algorithm>
#include <array>

#include "orvik/geom/shapes/PathIterator.h"
#include "orvik/geom/shapes/crossings/EvenOdd.h"
#include "orvik/geom/shapes/crossings/NonZero.h"
#include "runtime/error/Error.h"

namespace orvik::geom::shapes::crossings {

Crossings::Crossings(double xlo, double ylo, double xhi, double yhi)
    : _yranges(10), _xlo(xlo), _ylo(ylo), _xhi(xhi), _yhi(yhi) {}

void Crossings::record(double, double, int32_t) {
    throw runtime::error::Error("abstract method");
}

bool Crossings::covers(double, double) const {
    throw runtime::error::Error("abstract method");
}

bool Crossings::accumulateLine(double x0, double y0, double x1, double y1) {
    // Swapping the ends gives accumulateLineDir its y0 <= y1, and the -1 keeps the path order that
    // the swap loses.
    if (y0 <= y1) return accumulateLineDir(x0, y0, x1, y1, 1);
    return accumulateLineDir(x1, y1, x0, y0, -1);
}

bool Crossings::accumulateLineDir(double x0, double y0, double x1, double y1, int32_t direction) {
    if (_yhi <= y0 || _ylo >= y1) return false;
    if (x0 >= _xhi && x1 >= _xhi) return false;
    // A level edge covers no span of y, so it either reaches the rectangle or adds nothing.
    // Answering here also keeps dy from being 0 in the divisions below.
    if (y0 == y1) return x0 >= _xlo || x1 >= _xlo;
    double dx = x1 - x0;
    double dy = y1 - y0;
    double xstart = x0;
    double ystart = y0;
    if (y0 < _ylo) {
        // For an edge from (0, 0) to (10, 10) and _ylo 4, the clipped start is (4, 4).
        xstart = x0 + (_ylo - y0) * dx / dy;
        ystart = _ylo;
    }
    double xend = x1;
    double yend = y1;
    if (_yhi < y1) {
        xend = x0 + (_yhi - y0) * dx / dy;
        yend = _yhi;
    }
    if (xstart >= _xhi && xend >= _xhi) return false;
    // The comparison is strict, so an edge running exactly along the left side is recorded and
    // does not count as reaching in.
    if (xstart > _xlo || xend > _xlo) return true;
    record(ystart, yend, direction);
    return false;
}

// Where the curve bulges in y beyond its ends it runs there and back, which cancels under both
// rules, so the ends suffice. If both ends lie on the same side of the band, the clipped span is
// inverted and record ignores it.
void Crossings::recordLeftSegment(double y0, double ey) {
    if (y0 < ey) {
        record(std::max(y0, _ylo), std::min(ey, _yhi), 1);
    } else if (y0 > ey) {
        record(std::max(ey, _ylo), std::min(y0, _yhi), -1);
    }
}

bool Crossings::accumulatePieces() {
    bool reaches = false;
    for (const curve::CurvePtr& piece : _tmp) {
        if (piece->accumulateCrossings(*this)) {
            reaches = true;
            break;
        }
    }
    // Emptied after an early break too, or the next curved segment would feed these pieces again.
    _tmp.clear();
    return reaches;
}

// The point tests are strict, unlike those of straight edges: a curve is only
// rejected here when it lies beyond a side's line altogether.
bool Crossings::accumulateQuad(double x0, double y0, std::span<Point2D> coords) {
    PathIterator::requirePoints(coords, 5);
    const Point2D& c = coords[0];
    const Point2D& e = coords[1];
    if (y0 < _ylo && c.y < _ylo && e.y < _ylo) return false;
    if (y0 > _yhi && c.y > _yhi && e.y > _yhi) return false;
    if (x0 > _xhi && c.x > _xhi && e.x > _xhi) return false;
    if (x0 < _xlo && c.x < _xlo && e.x < _xlo) {
        recordLeftSegment(y0, e.y);
        return false;
    }
    curve::Curve::insertQuad(_tmp, x0, y0, coords);
    return accumulatePieces();
}

bool Crossings::accumulateCubic(double x0, double y0, std::span<Point2D> coords) {
    PathIterator::requirePoints(coords, 10);
    const Point2D& c0 = coords[0];
    const Point2D& c1 = coords[1];
    const Point2D& e = coords[2];
    if (y0 < _ylo && c0.y < _ylo && c1.y < _ylo && e.y < _ylo) return false;
    if (y0 > _yhi && c0.y > _yhi && c1.y > _yhi && e.y > _yhi) return false;
    if (x0 > _xhi && c0.x > _xhi && c1.x > _xhi && e.x > _xhi) return false;
    if (x0 < _xlo && c0.x < _xlo && c1.x < _xlo && e.x < _xlo) {
        recordLeftSegment(y0, e.y);
        return false;
    }
    curve::Curve::insertCubic(_tmp, x0, y0, coords);
    return accumulatePieces();
}

std::unique_ptr<Crossings> Crossings::findCrossings(const curve::CurveList& curves, double xlo, double ylo,
                                                    double xhi, double yhi) {
    auto cross = std::make_unique<EvenOdd>(xlo, ylo, xhi, yhi);
    for (const curve::CurvePtr& piece : curves) {
        if (piece->accumulateCrossings(*cross)) return nullptr;
    }
    return cross;
}

std::unique_ptr<Crossings> Crossings::findCrossingsPathIt(PathIterator& pi, double xlo, double ylo, double xhi,
                                                          double yhi) {
    std::unique_ptr<Crossings> cross;
    if (pi.getWindingRule() == enum_::WindingRule::EvenOdd()) {
        cross = std::make_unique<EvenOdd>(xlo, ylo, xhi, yhi);
    } else {
        cross = std::make_unique<NonZero>(xlo, ylo, xhi, yhi);
    }
    // A segment carries at most three points; the other entries are the working room that
    // accumulateCubic demands.
    std::array<Point2D, 10> coords;
    double movx = 0, movy = 0, curx = 0, cury = 0;
    while (!pi.isDone()) {
        const auto& type = pi.currentSegment(coords);
        if (type == enum_::SegmentType::MoveTo()) {
            // Closes the previous subpath before a new one starts. Ahead of the first MoveTo the
            // coordinates are still 0, so nothing is added.
            if (movy != cury && cross->accumulateLine(curx, cury, movx, movy)) return nullptr;
            movx = curx = coords[0].x;
            movy = cury = coords[0].y;
        } else if (type == enum_::SegmentType::LineTo()) {
            double newx = coords[0].x, newy = coords[0].y;
            if (cross->accumulateLine(curx, cury, newx, newy)) return nullptr;
            curx = newx;
            cury = newy;
        } else if (type == enum_::SegmentType::QuadTo()) {
            double newx = coords[1].x, newy = coords[1].y;
            if (cross->accumulateQuad(curx, cury, coords)) return nullptr;
            curx = newx;
            cury = newy;
        } else if (type == enum_::SegmentType::CubicTo()) {
            double newx = coords[2].x, newy = coords[2].y;
            if (cross->accumulateCubic(curx, cury, coords)) return nullptr;
            curx = newx;
            cury = newy;
        } else if (type == enum_::SegmentType::Close()) {
            if (movy != cury && cross->accumulateLine(curx, cury, movx, movy)) return nullptr;
            curx = movx;
            cury = movy;
        }
        pi.next();
    }
    // Closes a last subpath that ended without a Close.
    if (movy != cury && cross->accumulateLine(curx, cury, movx, movy)) return nullptr;
    return cross;
}

}  // namespace orvik::geom::shapes::crossings
