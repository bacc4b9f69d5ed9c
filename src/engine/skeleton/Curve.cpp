#include "engine/skeleton/Curve.h"

namespace engine::skeleton {

namespace {

double bezier(double p1, double p2, double t) noexcept {
    double u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

}  // namespace

double Curve::apply(double p) const noexcept {
    if (!(p > 0)) {
        return 0;
    }
    if (p >= 1) {
        return 1;
    }
    switch (kind) {
        case Kind::Linear:
            return p;
        case Kind::Stepped:
            return 0;
        case Kind::Bezier:
            break;
    }
    // x(t) rises monotonically with x1, x2 in 0 … 1: bisect for the t whose x
    // is p. 40 halvings take the bracket below 1e-12, always the same steps.
    double lo = 0;
    double hi = 1;
    for (int i = 0; i < 40; ++i) {
        double mid = (lo + hi) / 2;
        if (bezier(x1, x2, mid) < p) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return bezier(y1, y2, (lo + hi) / 2);
}

}  // namespace engine::skeleton
