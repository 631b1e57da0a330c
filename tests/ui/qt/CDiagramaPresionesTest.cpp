// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/CDiagramaPresiones.h"

#include <gtest/gtest.h>

#include <string>

namespace talvero {
namespace {

// The two end figures of the pressure diagram, 45 px wide and 16 px tall in a widget 160 px
// wide: under their own ends on a wide base, side by side about its middle (90 px) on one narrower
// than both, pushed in from the widget's edge, never overlapping; figures at heights a line apart
// or more stay where they are; the order of the ends is kept whichever way the base runs.
TEST(DiagramaPresiones, EndFiguresNeverOverlap) {
  const struct {
    const char* nombre;
    double c1, y1, c2, y2;
    double izq1, izq2, y;  // expected left edges; y < 0: each at its own height
  } casos[] = {
      {"ancha", 10, 60, 150, 64, 10, 105, -1},
      {"estrecha", 70, 60, 130, 70, 55, 100, 70},
      {"junto al borde", 110, 60, 158, 60, 70, 115, 60},
      {"estrecha en medio", 40, 60, 120, 62, 35, 80, 62},
      {"al revés", 120, 62, 40, 60, 80, 35, 62},
      {"alturas apartadas", 40, 30, 120, 70, 40, 75, -1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto [r1, r2] = CDiagramaPresiones::Cifras(c.c1, c.y1, 45, c.c2, c.y2, 45, 16, 160);
    EXPECT_FALSE(r1.intersects(r2));
    EXPECT_DOUBLE_EQ(r1.left(), c.izq1);
    EXPECT_DOUBLE_EQ(r2.left(), c.izq2);
    EXPECT_DOUBLE_EQ(r1.top(), c.y < 0 ? c.y1 : c.y);
    EXPECT_DOUBLE_EQ(r2.top(), c.y < 0 ? c.y2 : c.y);
    for (const QRectF& r : {r1, r2}) {
      EXPECT_GE(r.left(), 0);
      EXPECT_LE(r.right(), 160);
    }
  }
}

}  // namespace
}  // namespace talvero
