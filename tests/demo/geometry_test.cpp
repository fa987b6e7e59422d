// The designer's geometry: which handle a point hits, what a drag of each handle makes of the
// rectangle, how the arrow keys move and resize, where the form's edge is.
#include <gtest/gtest.h>

#include "design/geometry.h"

namespace koreal_test {
namespace {

using koreal::demo::Arrow;
using koreal::demo::Handle;
using koreal::demo::Rect;

// Checks the designer's rectangle arithmetic with tables of inputs and expected results, without
// opening a window. The first three tests start from kBox, whose right edge is left plus width and
// whose bottom edge is top plus height, so an expected rectangle can be worked out by hand. Each
// case passes its own numbers to a free function and compares what comes back; no case depends on
// the one before it.
const Rect kBox{10, 20, 100, 40};  // right 110, bottom 60

TEST(DesignGeometry, APointOnAHandleFindsItAndCornersWinOverEdges) {
  const struct {
    int x, y;
    // Empty where the point hits nothing. The top edge itself is no handle: (30, 20) lies on it
    // and misses, while its middle (60, 20) hits. A handle reaches 2 pixels out, as (112, 62)
    // shows, but not 4, as (114, 60) shows.
    std::optional<Handle> handle;
  } kCases[] = {
      {10, 20, Handle::TopLeft},      {60, 20, Handle::Top},          {110, 20, Handle::TopRight},
      {110, 40, Handle::Right},       {110, 60, Handle::BottomRight}, {60, 60, Handle::Bottom},
      {10, 60, Handle::BottomLeft},   {10, 40, Handle::Left},         {8, 18, Handle::TopLeft},
      {112, 62, Handle::BottomRight}, {60, 40, std::nullopt},         {30, 20, std::nullopt},
      {114, 60, std::nullopt},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(koreal::demo::HandleAt(kBox, c.x, c.y), c.handle) << c.x << "," << c.y;
  }
  // A box too small for its handles to stand apart: the corner is found, not an edge.
  EXPECT_EQ(koreal::demo::HandleAt(Rect{0, 0, 2, 2}, 1, 1), Handle::TopLeft);
}

TEST(DesignGeometry, DraggingAHandleMovesTheEdgesItHoldsAndNoSideFallsBelowOnePixel) {
  const struct {
    Handle handle;
    // Offsets of the drag. An edge's handle ignores the other axis: Top by 5, -6 leaves left at
    // 10, moves top from 20 to 14 and grows the height from 40 to 46, so bottom stays 60.
    int dx, dy;
    Rect expected;
  } kCases[] = {
      {Handle::TopLeft, 5, 6, {15, 26, 95, 34}},
      {Handle::Top, 5, -6, {10, 14, 100, 46}},
      {Handle::TopRight, 5, 6, {10, 26, 105, 34}},
      {Handle::Right, -30, 9, {10, 20, 70, 40}},
      {Handle::BottomRight, 7, 8, {10, 20, 107, 48}},
      {Handle::Bottom, 7, -8, {10, 20, 100, 32}},
      {Handle::BottomLeft, -7, 8, {3, 20, 107, 48}},
      {Handle::Left, 20, 20, {30, 20, 80, 40}},
      // Past the opposite edge: the side stays one pixel, the opposite edge where it was.
      {Handle::Right, -500, 0, {10, 20, 1, 40}},
      {Handle::Left, 500, 0, {109, 20, 1, 40}},
      {Handle::Top, 0, 500, {10, 59, 100, 1}},
      {Handle::Bottom, 0, -500, {10, 20, 100, 1}},
  };
  for (const auto& c : kCases) {
    const Rect r = koreal::demo::Resized(kBox, c.handle, c.dx, c.dy);
    EXPECT_EQ(r, c.expected) << static_cast<int>(c.handle) << " by " << c.dx << "," << c.dy << ": "
                             << r.left << "," << r.top << " " << r.width << "x" << r.height;
  }
}

// With Shift the left and top stay put and the right or bottom edge moves, so Left makes the width
// 99 and Up the height 39.
TEST(DesignGeometry, ArrowsMoveByAPixelAndWithShiftResize) {
  const struct {
    Arrow arrow;
    bool shift;
    Rect expected;
  } kCases[] = {
      {Arrow::Left, false, {9, 20, 100, 40}}, {Arrow::Right, false, {11, 20, 100, 40}},
      {Arrow::Up, false, {10, 19, 100, 40}},  {Arrow::Down, false, {10, 21, 100, 40}},
      {Arrow::Left, true, {10, 20, 99, 40}},  {Arrow::Right, true, {10, 20, 101, 40}},
      {Arrow::Up, true, {10, 20, 100, 39}},   {Arrow::Down, true, {10, 20, 100, 41}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(koreal::demo::Nudged(kBox, c.arrow, c.shift), c.expected)
        << static_cast<int>(c.arrow) << (c.shift ? " with Shift" : "");
  }
  EXPECT_EQ(koreal::demo::Nudged(Rect{0, 0, 1, 1}, Arrow::Left, true), (Rect{0, 0, 1, 1}))
      << "a one-pixel side does not shrink";
}

TEST(DesignGeometry, ADragSpansItsCornersInEitherOrderAndAShortOneIsAClick) {
  // The extra parentheses keep the macro from splitting its argument at the commas inside the
  // braces.
  EXPECT_EQ(koreal::demo::Spanned(50, 60, 10, 20), (Rect{10, 20, 40, 40}));
  EXPECT_EQ(koreal::demo::Spanned(10, 20, 50, 60), (Rect{10, 20, 40, 40}));
  // Two pixels on both axes is still a click, so the distances are not added up; three on either
  // axis, in either direction, is a drag.
  EXPECT_FALSE(koreal::demo::IsDrag(10, 10, 12, 8));
  EXPECT_TRUE(koreal::demo::IsDrag(10, 10, 13, 10));
  EXPECT_TRUE(koreal::demo::IsDrag(10, 10, 10, 7));
}

TEST(DesignGeometry, TheFormResizesByItsRightAndBottomEdge) {
  const struct {
    int x, y;
    bool edge, right, bottom;
  } kCases[] = {
      {200, 50, true, true, false},   {100, 100, true, false, true},
      {200, 100, true, true, true},   {202, 102, true, true, true},
      {150, 50, false, false, false}, {204, 50, false, false, false},
      {-1, 100, false, false, false},
  };
  for (const auto& c : kCases) {
    const auto edge = koreal::demo::FormEdgeAt(200, 100, c.x, c.y);
    // An assertion, because the lines below read the optional and must not run when it is
    // unexpectedly empty.
    ASSERT_EQ(edge.has_value(), c.edge) << c.x << "," << c.y;
    if (!edge) continue;
    EXPECT_EQ(edge->right, c.right) << c.x << "," << c.y;
    EXPECT_EQ(edge->bottom, c.bottom) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace koreal_test
