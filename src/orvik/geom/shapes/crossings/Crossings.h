#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "orvik/geom/Point2D.h"
#include "orvik/geom/shapes/curve/Curve.h"

namespace orvik::geom::shapes {
class PathIterator;
}

namespace orvik::geom::shapes::crossings {

// Decides in one pass over an outline's segments how the outline lies
// against one axis-aligned rectangle (xlo, ylo)-(xhi, yhi), y downwards. A
// segment reaching into the rectangle stops the count (the accumulate
// operations answer true and the counter is dropped); a segment right of it
// or outside the open band ylo < y < yhi adds nothing; one left of it within
// the band is recorded as the span of y it covers there, with its direction
// (+1 running downwards, -1 upwards). Afterwards no interval means the
// rectangle lies outside the outline, intervals covering the band mean it
// lies inside. Subclasses combine the spans by their winding rule.
class Crossings {
public:
    virtual ~Crossings() = default;

    double getXLo() const noexcept { return _xlo; }
    double getYLo() const noexcept { return _ylo; }
    double getXHi() const noexcept { return _xhi; }
    double getYHi() const noexcept { return _yhi; }
    bool isEmpty() const noexcept { return _limit == 0; }

    // Adds the span [ystart, yend) with its direction; an empty span (or one
    // with a NaN end) is ignored.
    virtual void record(double ystart, double yend, int32_t direction);
    // Whether the stored intervals cover [ystart, yend).
    virtual bool covers(double ystart, double yend) const;

    // One straight edge in path order.
    bool accumulateLine(double x0, double y0, double x1, double y1);
    // One straight edge whose first end is the upper one (y0 <= y1).
    bool accumulateLineDir(double x0, double y0, double x1, double y1, int32_t direction);
    // A quadratic segment from (x0, y0): control point coords[0], end
    // coords[1]. coords (at least 5 points) is scratch: read the end first.
    bool accumulateQuad(double x0, double y0, std::span<Point2D> coords);
    // A cubic segment from (x0, y0): controls coords[0] and coords[1], end
    // coords[2]. coords (at least 10 points) is scratch: read the end first.
    bool accumulateCubic(double x0, double y0, std::span<Point2D> coords);

    // An even-odd counter fed the pieces in list order, or none when one of
    // them reaches into the rectangle.
    static std::unique_ptr<Crossings> findCrossings(const curve::CurveList& curves, double xlo, double ylo,
                                                    double xhi, double yhi);
    // A counter by the outline's winding rule (even-odd, else non-zero) fed
    // the whole outline, or none when it reaches into the rectangle. A path
    // without a first MoveTo is walked from (0, 0); a subpath is closed only
    // when its current y differs from its start's.
    static std::unique_ptr<Crossings> findCrossingsPathIt(PathIterator& pi, double xlo, double ylo, double xhi,
                                                          double yhi);

    // The stored intervals as (start, end) pairs in the first limit() entries
    // of yranges(); the rest carry no meaning. For tests and subclasses.
    int32_t limit() const noexcept { return _limit; }
    const std::vector<double>& yranges() const noexcept { return _yranges; }

protected:
    Crossings(double xlo, double ylo, double xhi, double yhi);

    int32_t _limit = 0;
    // Grows by ten entries whenever it is full.
    std::vector<double> _yranges;

private:
    // A curved segment wholly left of the rectangle: the span between its
    // ends, clipped to the band.
    void recordLeftSegment(double y0, double ey);
    // Feeds the pieces in _tmp and empties it.
    bool accumulatePieces();

    // The pieces of the curved segment being fed; empty between calls.
    curve::CurveList _tmp;
    double _xlo;
    double _ylo;
    double _xhi;
    double _yhi;
};

}  // namespace orvik::geom::shapes::crossings
