/*
 * Replays a fixed list of segments through the PathIterator interface, so a test can walk any
 * sequence, including one without an opening move. A walker reads currentSegment, calls next and
 * stops once isDone is true. The walk moves a single index, so a path that has been walked yields
 * nothing more until it is rewound.
 */
#pragma once

// A path of given segments for the tests of the path operations.

#include <cstddef>
#include <utility>
#include <vector>

#include "orvik/geom/shapes/PathIterator.h"

namespace geom_test {

class SegmentPath : public orvik::geom::shapes::PathIterator {
public:
    using SegmentType = orvik::geom::shapes::enum_::SegmentType;
    using WindingRule = orvik::geom::shapes::enum_::WindingRule;

    struct Segment {
        orvik::geom::shapes::enum_::SegmentTypePtr type;
        // Control points come first and the end point last; a close has no points.
        std::vector<std::pair<double, double>> points;
    };

    explicit SegmentPath(std::vector<Segment> segments,
                         orvik::geom::shapes::enum_::WindingRulePtr rule = WindingRule::NonZero())
        : _segments(std::move(segments)), _rule(std::move(rule)) {}

    static Segment moveTo(double x, double y) { return {SegmentType::MoveTo(), {{x, y}}}; }
    static Segment lineTo(double x, double y) { return {SegmentType::LineTo(), {{x, y}}}; }
    static Segment quadTo(double cx, double cy, double x, double y) {
        return {SegmentType::QuadTo(), {{cx, cy}, {x, y}}};
    }
    static Segment cubicTo(double c0x, double c0y, double c1x, double c1y, double x, double y) {
        return {SegmentType::CubicTo(), {{c0x, c0y}, {c1x, c1y}, {x, y}}};
    }
    static Segment close() { return {SegmentType::Close(), {}}; }

    const orvik::geom::shapes::enum_::WindingRulePtr& getWindingRule() const override { return _rule; }
    bool isDone() const override { return _index >= _segments.size(); }
    void next() override { ++_index; }
    const orvik::geom::shapes::enum_::SegmentTypePtr& currentSegment(
        std::span<orvik::geom::Point2D> coords) const override {
        // Past the last segment, at throws std::out_of_range.
        const Segment& s = _segments.at(_index);
        // coords must hold at least the segment's points, three for a cubic; entries beyond them
        // keep their old values.
        for (size_t i = 0; i < s.points.size(); ++i) coords[i].setTo(s.points[i].first, s.points[i].second);
        return s.type;
    }
    void rewind() { _index = 0; }

private:
    std::vector<Segment> _segments;
    orvik::geom::shapes::enum_::WindingRulePtr _rule;
    size_t _index = 0;
};

}  // namespace geom_test
