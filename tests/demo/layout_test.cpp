// The demo window's layout for the size the window system gives it, and the cutting of what is
// drawn to the window's surface.
#include <gtest/gtest.h>

#include "demo/layout.h"

namespace {

using namespace koreal::demo;

struct Fitted {
  int windowW;
  int windowH;
  int width;  // the layout's size
  int height;
  int panelH;  // the tools' column's height
};

class LayoutFitted : public testing::TestWithParam<Fitted> {};

// The form of the demo at zoom 2: a screen of 448 x 384 with the column beside it.
TEST_P(LayoutFitted, TheScreenStaysAndTheColumnIsAsTallAsTheWindow) {
  const Layout wanted = LayoutFor(224, 192, 2);
  const Layout l = FitLayout(wanted, GetParam().windowW, GetParam().windowH);
  EXPECT_EQ(l.width, GetParam().width);
  EXPECT_EQ(l.height, GetParam().height);
  EXPECT_EQ(l.panel.h, GetParam().panelH);
  EXPECT_EQ(l.zoom, 2);
  EXPECT_EQ(l.screen.w, 448);
  EXPECT_EQ(l.screen.h, 384);
  EXPECT_EQ(l.panel.x, wanted.panel.x);
  EXPECT_EQ(l.panel.w, wanted.panel.w);
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutFitted,
                         testing::Values(Fitted{855, 600, 855, 600, 600},
                                         Fitted{600, 400, 600, 400, 400},
                                         Fitted{300, 200, 300, 200, 200}, Fitted{1, 1, 1, 1, 1},
                                         Fitted{0, 0, 1, 1, 1},
                                         Fitted{2000, 1500, 2000, 1500, 1500}));

struct Cut {
  SDL_Rect r;
  int width;
  int height;
  SDL_Rect cut;
};

class RectCut : public testing::TestWithParam<Cut> {};

TEST_P(RectCut, ToTheSurface) {
  const SDL_Rect c = ClipToSurface(GetParam().r, GetParam().width, GetParam().height);
  EXPECT_EQ(c.x, GetParam().cut.x);
  EXPECT_EQ(c.y, GetParam().cut.y);
  EXPECT_EQ(c.w, GetParam().cut.w);
  EXPECT_EQ(c.h, GetParam().cut.h);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RectCut,
    testing::Values(Cut{{10, 20, 30, 40}, 100, 100, {10, 20, 30, 40}},      // inside
                    Cut{{0, 0, 448, 384}, 300, 200, {0, 0, 300, 200}},      // larger
                    Cut{{448, 0, 351, 600}, 600, 400, {448, 0, 152, 400}},  // the column, cut
                    Cut{{448, 0, 351, 600}, 300, 200, {0, 0, 0, 0}},        // beyond the right
                    Cut{{-5, -5, 10, 10}, 100, 100, {0, 0, 5, 5}},          // over the top left
                    Cut{{0, 384, 448, 216}, 1, 1, {0, 0, 0, 0}},            // below a pixel
                    Cut{{0, 0, 448, 384}, 1, 1, {0, 0, 1, 1}},
                    Cut{{5, 5, 0, 10}, 100, 100, {0, 0, 0, 0}},  // empty
                    Cut{{5, 5, -3, 10}, 100, 100, {0, 0, 0, 0}}));

}  // namespace
