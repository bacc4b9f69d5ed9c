#include "orvik/geom/shapes/crossings/Crossings.h"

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
    if (y0 <= y1) return accumulateLineDir(x0, y0, x1, y1, 1);
    return accumulateLineDir(x1, y1, x0, y0, -1);
}

bool Crossings::accumulateLineDir(double x0, double y0, double x1, double y1, int32_t direction) {
    if (_yhi <= y0 || _ylo >= y1) return false;
    if (x0 >= _xhi && x1 >= _xhi) return false;
    if (y0 == y1) return x0 >= _xlo || x1 >= _xlo;
    double dx = x1 - x0;
    double dy = y1 - y0;
    double xstart = x0;
    double ystart = y0;
    if (y0 < _ylo) {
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
    if (xstart > _xlo || xend > _xlo) return true;
    record(ystart, yend, direction);
    return false;
}

}  // namespace orvik::geom::shapes::crossings
