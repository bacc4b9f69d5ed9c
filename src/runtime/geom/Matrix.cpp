/*
 * Builds, chains, inverts and prints affine matrices, using the column layout in which a and b
 * carry x, and c and d carry y.
 */
#include "runtime/geom/Matrix.h"

#include <cmath>

#include "runtime/Number.h"

namespace runtime::geom {

Matrix Matrix::compose(double x, double y, double scaleX, double scaleY, double rotation, double pivotX,
                       double pivotY) {
    Matrix m;
    // Without rotation the trigonometry is skipped and c stays 0 instead of becoming -0 for a
    // positive scaleY.
    if (rotation == 0) {
        m.a = scaleX;
        m.d = scaleY;
    } else {
        double cos = std::cos(rotation);
        double sin = std::sin(rotation);
        m.a = scaleX * cos;
        m.b = scaleX * sin;
        m.c = -scaleY * sin;
        m.d = scaleY * cos;
    }
    // Uses the finished a to d so that the pivot lands on (x, y): x 100, scaleX 2 and pivotX 10
    // give tx 80, and 2·10 + 80 = 100.
    m.tx = x - pivotX * m.a - pivotY * m.c;
    m.ty = y - pivotX * m.b - pivotY * m.d;
    return m;
}

// Order matters: doubling and then shifting by 5 gives 2x + 5, the reverse gives 2x + 10.
Matrix Matrix::then(const Matrix& n) const noexcept {
    return Matrix(a * n.a + b * n.c, a * n.b + b * n.d, c * n.a + d * n.c, c * n.b + d * n.d,
                  tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty);
}

Matrix Matrix::inverted() const noexcept {
    double det = a * d - b * c;
    return Matrix(d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det);
}

std::string Matrix::toString() const {
    using runtime::Number;
    return "(a=" + Number::toString(a) + ", b=" + Number::toString(b) + ", c=" + Number::toString(c) +
           ", d=" + Number::toString(d) + ", tx=" + Number::toString(tx) + ", ty=" + Number::toString(ty) + ")";
}

}  // namespace runtime::geom
