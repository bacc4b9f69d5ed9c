#pragma once

#include <string>

namespace runtime::geom {

// A 2D affine transformation: a point (x, y) maps to
// (a·x + c·y + tx, b·x + d·y + ty).
class Matrix {
public:
    Matrix() = default;
    Matrix(double a, double b, double c, double d, double tx, double ty)
        : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

    // The matrix of a display object's properties: scale, then rotation
    // (radians, clockwise with y downwards), then translation, around the pivot.
    static Matrix compose(double x, double y, double scaleX, double scaleY, double rotation, double pivotX,
                          double pivotY);

    // The transformation that applies this one first and then `next`.
    Matrix then(const Matrix& next) const noexcept;
    // The inverse; a singular matrix gives non-finite entries.
    Matrix inverted() const noexcept;

    double transformX(double x, double y) const noexcept { return a * x + c * y + tx; }
    double transformY(double x, double y) const noexcept { return b * x + d * y + ty; }

    bool operator==(const Matrix&) const = default;
    std::string toString() const;

    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;
};

}  // namespace runtime::geom
