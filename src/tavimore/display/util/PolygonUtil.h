#pragma once

#include <string>
#include <string_view>

#include "orvik/geom/Polygon2D.h"

namespace tavimore::display::util {

// Panel outlines from their stored texts, and their stretching.
//
// Outlines are stored as a path in a subset of the SVG path syntax or as a
// point list: one "x,y " entry per point, numbers in the shortest decimal
// text that reads back to the same value (whole values without a fraction,
// "-" for negatives), each entry followed by one blank.
//
// Stretching works like a three- or nine-slice image: along an axis the
// band [0, first] stays, the band (first, first + second) stretches and
// everything beyond moves along, so notches and bevels keep their shape.
// The given polygon never changes: the result is a deep copy.
class PolygonUtil {
public:
    PolygonUtil() = delete;

    // The point list of a path of the commands M, m (both absolute: a path
    // begins with it), L, l, H, h, V, v and a closing Z or z, each command
    // letter written right behind the preceding number, one coordinate set
    // per command ("M0,0h10v5H0Z"). A number starts at the first digit, "."
    // or "-" and runs over digits and "."; anything else ends it, a "-"
    // included ("16.584-14.285" is two numbers). Beyond the subset: blanks
    // and commas where a command letter is expected are skipped, a number
    // there repeats the last command (after M or m as a line, as in SVG),
    // any other letter ends the path, and so does a command whose numbers
    // are missing (appending nothing).
    static std::string parseSVGPath(std::string_view data);
    // A new polygon of a point list (entries split at blanks, empty ones
    // skipped; the first two parts of an entry at "," are its x and y, NaN
    // for a part that is no decimal number), moved so that its bounds start
    // at (0, 0). Never fails.
    static orvik::geom::Polygon2DPtr parse(std::string_view data);

    // Argument errors, checked before anything is copied: "invalid newWidth"
    // (not positive), "invalid region sizes" (a negative first band, a second
    // band that is not positive, or bands beyond the width), "invalid
    // newWidth or region sizes" (no room left for the stretched band).
    static orvik::geom::Polygon2DPtr scale3Horizontal(const orvik::geom::Polygon2D& polygon, double newWidth,
                                                      double firstRegionSize, double secondRegionSize);
    // As scale3Horizontal on y: "invalid newHeight", "invalid region sizes",
    // "invalid newHeight or region sizes".
    static orvik::geom::Polygon2DPtr scale3Vertical(const orvik::geom::Polygon2D& polygon, double newHeight,
                                                    double firstRegionSize, double secondRegionSize);
    // Both axes in one pass; checked in this order: "invalid newWidth",
    // "invalid newHeight", "invalid horizontal region sizes", "invalid
    // vertical region sizes", "invalid newWidth or horizontal region sizes",
    // "invalid newHeight or vertical region sizes".
    static orvik::geom::Polygon2DPtr scale9Both(const orvik::geom::Polygon2D& polygon, double newWidth,
                                                double newHeight, double firstHorizontalRegionSize,
                                                double secondHorizontalRegionSize, double firstVerticalRegionSize,
                                                double secondVerticalRegionSize);
};

}  // namespace tavimore::display::util
