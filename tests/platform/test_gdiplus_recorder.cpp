// The drawing layer through its recorder: transform order, clips fixed in device space, dash and cap
// geometry, text placement and CP1252 texts, status on bad input.
#include <cmath>

#include "platform/win32/cp1252.h"
#include "tests/platform/test_gdiplus_support.h"

namespace vyr::gdiplus::test {
namespace {

using GdiplusRecorder = GdiplusTest;

// Alpha sits in the top byte, so FF makes this colour fully opaque.
constexpr ARGB kGreen = 0xFF00FA00;

// Each case sets a transform on a fresh Graphics, draws a line from its in point to the origin and
// compares the recorded device point with out. In the prepended case (1, 1) is moved to (11, 21)
// and then scaled to (22, 63). With append it is scaled to (2, 3) first and then moved to (12,
// 23).
TEST_F(GdiplusRecorder, TransformsComposeInPrependOrderUnlessAppendIsGiven) {
  struct Case {
    const char* name;
    void (*apply)(Graphics&);
    PointF in, out;
  } cases[] = {
      // Prepend: the translation acts first, then the scale (the displays' "scale, then translate").
      {"scale then translate", [](Graphics& g) { g.ScaleTransform(2, 3); g.TranslateTransform(10, 20); }, {1, 1}, {22, 63}},
      {"append", [](Graphics& g) { g.ScaleTransform(2, 3); g.TranslateTransform(10, 20, MatrixOrderAppend); }, {1, 1}, {12, 23}},
      // Rotation is clockwise on the screen: +x turns to +y (down).
      {"rotate 90", [](Graphics& g) { g.RotateTransform(90); }, {10, 0}, {0, 10}},
      {"rotate -90", [](Graphics& g) { g.RotateTransform(-90); }, {10, 0}, {0, -10}},
      // Non-uniform scale with a later (prepended) rotation: rotate first, then stretch.
      {"scale 2,1 then rotate 90", [](Graphics& g) { g.ScaleTransform(2, 1); g.RotateTransform(90); }, {0, 5}, {-10, 0}},
      {"rose frame", [](Graphics& g) { g.ResetTransform(); g.ScaleTransform(488.0f / 244, 604.0f / 302); g.TranslateTransform(122, 151); g.RotateTransform(30); }, {0, -100}, {float(2 * (122 + 100 * std::sin(M_PI / 6))), float(2 * (151 - 100 * std::cos(M_PI / 6)))}},
  };
  for (const Case& c : cases) {
    // Empties the recorder, so the line read below belongs to this case and not to an earlier one.
    rec_.clear();
    Graphics g(recording_context());
    c.apply(g);
    Pen pen(Color{kGreen}, 1);
    g.DrawLine(&pen, c.in, PointF(0, 0));
    const DrawRecord& r = last(RecordKind::DrawLine);
    ASSERT_EQ(r.device.size(), 2u) << c.name;
    EXPECT_NEAR(r.device[0].X, c.out.X, 1e-3) << c.name;
    EXPECT_NEAR(r.device[0].Y, c.out.Y, 1e-3) << c.name;
    // The world points keep the caller's coordinates; the transform shows up in the device points
    // alone.
    EXPECT_EQ(r.world[0].X, c.in.X) << c.name;
  }
}

// Reads the matrix back through GetTransform instead of inferring it from a drawn line.
TEST_F(GdiplusRecorder, ResetAndGetTransform) {
  Graphics g(recording_context());
  g.ScaleTransform(2, 2);
  g.TranslateTransform(5, 0);
  Matrix m;
  g.GetTransform(&m);
  // The six elements are the 2 x 2 part followed by the offsets, so e[0] is the x scale and e[4]
  // the x offset. The translation was prepended and passes through the scale: 5 * 2 = 10.
  REAL e[6];
  m.GetElements(e);
  EXPECT_FLOAT_EQ(e[0], 2);
  EXPECT_FLOAT_EQ(e[4], 10);
  g.ResetTransform();
  g.GetTransform(&m);
  EXPECT_TRUE(m.IsIdentity());
}

// A clip is converted with the transform in force when it is set and is not converted again. Code
// that sets a clip and then moves or turns the frame relies on this.
TEST_F(GdiplusRecorder, ClipIsTakenInDeviceSpaceAndStaysWhileTheTransformChanges) {
  Graphics g(recording_context());
  g.ScaleTransform(2, 2);
  // Under the scale of 2 the corner (10, 10) becomes (20, 20), and the 20 x 30 size becomes 40 x
  // 60.
  g.SetClip(RectF(10, 10, 20, 30));
  const DrawRecord& set = last(RecordKind::SetClipRect);
  ASSERT_TRUE(set.clipped);
  EXPECT_FLOAT_EQ(set.clip_device_bounds.X, 20);
  EXPECT_FLOAT_EQ(set.clip_device_bounds.Y, 20);
  EXPECT_FLOAT_EQ(set.clip_device_bounds.Width, 40);
  EXPECT_FLOAT_EQ(set.clip_device_bounds.Height, 60);

  // None of these transform calls may touch the clip. If it were held in world units, the shift by
  // 100 and the turn by 45 degrees would move its bounds away from x = 20.
  g.ResetTransform();
  g.TranslateTransform(100, 0);
  g.RotateTransform(45);
  Pen pen(Color{kGreen}, 1);
  g.DrawLine(&pen, 0, 0, 5, 5);
  const DrawRecord& draw = last(RecordKind::DrawLine);
  ASSERT_TRUE(draw.clipped);
  EXPECT_FLOAT_EQ(draw.clip_device_bounds.X, 20);
  EXPECT_FLOAT_EQ(draw.clip_device_bounds.Width, 40);

  // Only ResetClip takes the clip off here; ResetTransform above left it in place.
  g.ResetClip();
  g.DrawLine(&pen, 0, 0, 5, 5);
  EXPECT_FALSE(last(RecordKind::DrawLine).clipped);
}

TEST_F(GdiplusRecorder, PathClipFollowsTheArcAndLinesOfItsFigure) {
  // The B737-style clip: an arc over the top joined to three lines, closed.
  Graphics g(recording_context());
  GraphicsPath path;
  // The 350 x 350 box puts the centre at (123, 207) with radius 175. The arc starts at 225
  // degrees, the upper left, and sweeps 89 degrees clockwise over the top to 314 degrees, the
  // upper right.
  path.AddArc(-52, 32, 350, 350, 225.0f, 89.0f);
  path.AddLine(244, 79, 244, 302);
  path.AddLine(244, 302, 0, 302);
  path.AddLine(0, 302, 0, 81);
  path.CloseFigure();
  ASSERT_EQ(g.SetClip(&path), Ok);
  const DrawRecord& r = last(RecordKind::SetClipPath);
  // Arc and lines must form a single polygon. Each AddLine continues the open figure, so the small
  // gap between the arc's end near x = 244.6 and (244, 79) is bridged by a straight edge.
  ASSERT_EQ(r.clip_device.size(), 1u);
  const auto& poly = r.clip_device[0];
  // Starts where the arc starts (about (0, 83)) and passes over the circle's top (123, 32).
  EXPECT_NEAR(poly.front().X, 123 - 175 * std::cos(M_PI / 4), 0.5);
  EXPECT_NEAR(poly.front().Y, 207 - 175 * std::sin(M_PI / 4), 0.5);
  // The polygon holds the arc as short straight pieces, so no vertex need lie exactly on the
  // topmost point. That is why the smallest Y is searched for and half a pixel of tolerance
  // allowed.
  float top = 1e9f;
  for (const PointF& p : poly) top = std::min(top, p.Y);
  EXPECT_NEAR(top, 32, 0.5);
  EXPECT_NEAR(r.clip_device_bounds.GetRight(), 123 + 175 * std::cos(314 * M_PI / 180), 1e-3);  // the arc ends past x 244
  EXPECT_NEAR(r.clip_device_bounds.GetBottom(), 302, 1e-3);
}

// The recorded pattern is in world units: the style's lengths in pen widths times the pen width. A
// dash is 3 widths on and 1 off, which for a pen of width 2 gives {6, 2}. A dot is 1 on and 1 off,
// which gives {2, 2}.
TEST_F(GdiplusRecorder, DashPatternsAreInPenWidthsAndScaleWithThePen) {
  struct Case {
    DashStyle style;
    std::vector<double> pattern;
  } cases[] = {{DashStyleSolid, {}}, {DashStyleDash, {6, 2}}, {DashStyleDot, {2, 2}}, {DashStyleDashDot, {6, 2, 2, 2}}};
  for (const Case& c : cases) {
    rec_.clear();
    Graphics g(recording_context());
    // The scale differs by axis to show which factor the pen takes. The recorded width and pattern
    // stay in world units, while the device width uses the larger factor: 2 * 3 = 6.
    g.ScaleTransform(3, 1);
    Pen pen(Color{0xFFFF13D5}, 2.0f);
    ASSERT_EQ(pen.SetDashStyle(c.style), Ok);
    g.DrawLine(&pen, 0, 0, 50, 0);
    const DrawRecord& r = last(RecordKind::DrawLine);
    EXPECT_EQ(r.pen.dash, c.style);
    EXPECT_EQ(r.pen.dash_pattern, c.pattern);
    EXPECT_FLOAT_EQ(r.pen.width, 2.0f);
    EXPECT_NEAR(r.pen.device_width, 6.0, 1e-9);  // the largest stretch of the transform
  }
}

// A filled cap covers the end of the line, so the stroke is cut back to the arrow's base and does
// not show beyond the narrow tip.
TEST_F(GdiplusRecorder, ArrowCapSitsOnTheEndPointAndShortensAFilledLine) {
  Graphics g(recording_context());
  // Different scales on x and y tell the arrow's length from its breadth. Both are 9 world units,
  // but the length becomes 18 device units (200 - 18 = 182) and the breadth stays 9.
  g.ScaleTransform(2, 1);
  AdjustableArrowCap cap(3, 3, true);
  Pen pen(Color{0xFF02A7EB}, 3.0f);
  pen.SetCustomEndCap(&cap);
  g.DrawLine(&pen, 0, 10, 100, 10);
  const DrawRecord& r = last(RecordKind::DrawLine);
  ASSERT_TRUE(r.pen.arrow_end);
  ASSERT_EQ(r.arrow_device.size(), 3u);
  // Tip on the end point; base 3 pen widths (9 world units) back, 3 pen widths across.
  EXPECT_NEAR(r.arrow_device[0].X, 200, 1e-3);
  EXPECT_NEAR(r.arrow_device[0].Y, 10, 1e-3);
  EXPECT_NEAR(r.arrow_device[1].X, 182, 1e-3);
  EXPECT_NEAR(r.arrow_device[2].X, 182, 1e-3);
  EXPECT_NEAR(std::fabs(r.arrow_device[1].Y - r.arrow_device[2].Y), 9, 1e-3);
  ASSERT_EQ(r.outline.size(), 1u);
  EXPECT_NEAR(r.outline[0].back().X, 182, 1e-3);  // the line stops at the arrow's base
}

// A cap that is not filled leaves the line visible through it, so the stroke is not shortened as
// it is for a filled one.
TEST_F(GdiplusRecorder, HollowArrowKeepsTheLineToItsTip) {
  Graphics g(recording_context());
  // The height comes first, then the width, both in pen widths. With a pen of 2 the arrow is 4 * 2
  // = 8 long, so its base lies at x = 30 - 8 = 22, and it is 2 * 2 = 4 across.
  AdjustableArrowCap cap(4, 2, false);
  Pen pen(Color{0xFF02A7EB}, 2.0f);
  pen.SetCustomEndCap(&cap);
  // The path turns a corner, so the arrow's direction shows that it follows the last segment, (0,
  // 50) to (30, 50), and not the first one or the chord from start to end.
  Point pts[3] = {Point(0, 0), Point(0, 50), Point(30, 50)};
  g.DrawLines(&pen, pts, 3);
  const DrawRecord& r = last(RecordKind::DrawLines);
  ASSERT_EQ(r.arrow_device.size(), 3u);
  EXPECT_NEAR(r.arrow_device[0].X, 30, 1e-3);  // on the last segment's end, pointing along it
  EXPECT_NEAR(r.arrow_device[1].X, 22, 1e-3);
  EXPECT_NEAR(std::fabs(r.arrow_device[1].Y - r.arrow_device[2].Y), 4, 1e-3);
  EXPECT_NEAR(r.outline[0].back().X, 30, 1e-3);
  EXPECT_FALSE(r.pen.arrow_filled);
}

// Intersection happens in device space, between the stored clip and the new rectangle under the
// transform of the moment.
TEST_F(GdiplusRecorder, IntersectedClipsNarrowTheClip) {
  Graphics g(recording_context());
  g.SetClip(Rect(0, 0, 100, 100));
  g.TranslateTransform(50, 50);
  // The same numbers now mean 50 to 150 on the device. Cut with the first clip's 0 to 100, that
  // leaves 50 to 100: X is 50 and the width 50.
  g.SetClip(Rect(0, 0, 100, 100), CombineModeIntersect);
  const DrawRecord& r = last(RecordKind::SetClipRect);
  EXPECT_FLOAT_EQ(r.clip_device_bounds.X, 50);
  EXPECT_FLOAT_EQ(r.clip_device_bounds.Width, 50);
  g.SetClip(Rect(200, 200, 10, 10), CombineModeIntersect);  // disjoint: nothing is left
  EXPECT_TRUE(g.IsClipEmpty());
  // An empty clip lets nothing through, whereas no clip at all is unbounded. IsClipEmpty must
  // therefore turn false again after the reset.
  g.ResetClip();
  EXPECT_FALSE(g.IsClipEmpty());
}

TEST_F(GdiplusRecorder, ArcsMeasureAnglesClockwiseAndAcceptNegativeStartsAndSweeps) {
  Graphics g(recording_context());
  Pen pen(Color{kGreen}, 1);
  // Angle 0 points right and angles grow clockwise, so -90 is the top of the circle, (50, 0). A
  // further sweep of -90 ends at -180, the left side, (0, 50).
  g.DrawArc(&pen, 0, 0, 100, 100, -90.0f, -90.0f);  // from the top, counter-clockwise to the left
  const DrawRecord& r = last(RecordKind::DrawArc);
  ASSERT_EQ(r.outline.size(), 1u);
  EXPECT_NEAR(r.outline[0].front().X, 50, 1e-3);
  EXPECT_NEAR(r.outline[0].front().Y, 0, 1e-3);
  EXPECT_NEAR(r.outline[0].back().X, 0, 1e-3);
  EXPECT_NEAR(r.outline[0].back().Y, 50, 1e-3);
  // End points alone would also fit the long way round. Each point must stay in the upper left
  // quarter and lie within 0.25 of the radius, the slack left for the straight pieces that stand
  // for the curve.
  for (const PointF& p : r.outline[0]) {
    EXPECT_LE(p.X, 50.001);
    EXPECT_LE(p.Y, 50.001);
    EXPECT_NEAR(std::hypot(p.X - 50, p.Y - 50), 50, 0.25);
  }
  // Angles on an ellipse are true angles: 45 degrees on a 200 x 100 ellipse meets the ray y = x.
  g.DrawArc(&pen, -100, -50, 200, 100, 45.0f, 10.0f);
  const DrawRecord& e = last(RecordKind::DrawArc);
  EXPECT_NEAR(e.outline[0].front().X, e.outline[0].front().Y, 1e-3);

  // A zero sweep is valid input: the call reports Ok and is recorded, with no outline.
  g.DrawArc(&pen, 0, 0, 100, 100, 30.0f, 0.0f);
  const DrawRecord& z = last(RecordKind::DrawArc);
  EXPECT_EQ(z.status, Ok);
  EXPECT_TRUE(z.outline.empty());  // a zero sweep draws nothing
}

// The curve is recorded as a polyline. A cardinal spline is a chain of pieces that meet at the
// given points, so the polyline needs a vertex on each of them.
TEST_F(GdiplusRecorder, CardinalCurvePassesThroughItsPoints) {
  Graphics g(recording_context());
  Pen pen(Color{kGreen}, 1);
  Point pts[4] = {Point(27, 90), Point(56, 56), Point(134, 27), Point(240, 90)};
  g.DrawCurve(&pen, pts, 4);
  const DrawRecord& r = last(RecordKind::DrawCurve);
  ASSERT_EQ(r.outline.size(), 1u);
  for (const Point& p : pts) {
    // Finds the distance to the nearest vertex, starting from a value larger than any distance in
    // this picture.
    double best = 1e9;
    for (const PointF& q : r.outline[0]) best = std::min(best, double(std::hypot(q.X - p.X, q.Y - p.Y)));
    EXPECT_LT(best, 1e-3) << p.X << "," << p.Y;
  }
}

TEST_F(GdiplusRecorder, PathLinesJoinIntoOneFigure) {
  GraphicsPath path;
  path.AddLine(0, 0, 10, 0);
  // The start (10, 10) is not where the last line ended, so the path gains an edge from (10, 0).
  // The first figure then has the corners (0, 0), (10, 0), (10, 10) and (0, 10).
  path.AddLine(10, 10, 0, 10);  // joined from (10, 0)
  path.CloseFigure();
  // A rectangle is a closed figure of its own and does not join what came before. Its outline
  // counts 4 points, so the closing edge does not repeat the first one.
  path.AddRectangle(Rect(20, 20, 5, 5));
  Graphics g(recording_context());
  Pen pen(Color{kGreen}, 1);
  g.DrawPath(&pen, &path);
  const DrawRecord& r = last(RecordKind::DrawPath);
  ASSERT_EQ(r.outline.size(), 2u);
  EXPECT_EQ(r.outline[0].size(), 4u);
  EXPECT_EQ(r.outline[1].size(), 4u);
}

// Follows one text from a CP1252 buffer to its recorded place, in world and device units. The font
// size is in world units, so the scale of 2 changes the device positions but not the recorded size
// of 12.
TEST_F(GdiplusRecorder, TextAtAPointStartsAtItsTopLeftCorner) {
  Graphics g(recording_context());
  g.ScaleTransform(2, 2);
  FontFamily arial(u"Arial");
  Font font(&arial, 12, FontStyleBold, UnitPixel);
  SolidBrush green(Color{kGreen});
  char buf[32];
  snprintf(buf, sizeof buf, "%s", "NOT IN DATABASE");
  char16_t wide[32];
  // The last argument is the capacity in UTF-16 units, terminator included. The terminator matters
  // because DrawString is given -1 for the length and reads up to it.
  cp1252_to_utf16_bounded(buf, wide, 32);
  ASSERT_EQ(g.DrawString(wide, -1, &font, PointF(10, 20), &green), Ok);

  // Yields null if no record carries this text, hence the assert before r is used; the dump then
  // shows what was recorded instead.
  const DrawRecord* r = rec_.find_text("NOT IN DATABASE");
  ASSERT_NE(r, nullptr) << rec_.dump();
  EXPECT_EQ(r->color, kGreen);
  EXPECT_EQ(r->font.family, "Arial");
  EXPECT_FLOAT_EQ(r->font.pixel_size, 12);
  EXPECT_EQ(r->font.style, FontStyleBold);
  EXPECT_FLOAT_EQ(r->world[0].X, 10);
  EXPECT_FLOAT_EQ(r->device[0].Y, 40);
  // The box starts at the point; the first glyph after 1/6 em of padding, on the cell ascent.
  EXPECT_FLOAT_EQ(r->text_box.X, 10);
  EXPECT_FLOAT_EQ(r->text_box.Y, 20);
  // The padding is 12 / 6 = 2, so the first glyph starts at 10 + 2 = 12, or 24 on the device. The
  // baseline lies 12 * 1854 / 2048, about 10.86, below the top of the box.
  EXPECT_NEAR(r->baseline_world.X, 12, 1e-4);
  EXPECT_NEAR(r->baseline_world.Y, 20 + 12 * 1854.0 / 2048, 1e-3);
  EXPECT_NEAR(r->baseline_device.X, 24, 1e-3);
  // Arial's line spacing (2355 / 2048 of the em) is the box height.
  EXPECT_NEAR(r->text_box.Height, 12 * 2355.0 / 2048, 1e-3);
}

// With right-to-left direction the near side is the right one, so default alignment puts the text
// against the right edge. The text itself is not reversed.
TEST_F(GdiplusRecorder, RightToLeftFormatEndsTheTextAtTheBoxRightEdge) {
  Graphics g(recording_context());
  FontFamily arial(u"Arial");
  Font font(&arial, 18, FontStyleRegular, UnitPixel);
  SolidBrush green(Color{kGreen});
  StringFormat rtl(StringFormatFlagsDirectionRightToLeft);
  rtl.SetLineAlignment(StringAlignmentNear);
  // The layout box runs from 280 - 65 = 215 to 280. Its right edge is the fixed point, whatever
  // the width of the text.
  g.DrawString("FL350", &font, RectF(280 - 13 * 5, 40, 13 * 5, 20), &rtl, &green);
  const DrawRecord* r = rec_.find_text("FL350");
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->has_format);
  EXPECT_NEAR(r->text_box.GetRight(), 280, 1e-3);
  EXPECT_FLOAT_EQ(r->text_box.Y, 40);

  RectF measured;
  // A layout of zero size sets no limit on the width. The measured width must equal that of the
  // drawn box, so callers can measure first and then place.
  g.MeasureString("FL350", &font, RectF(0, 0, 0, 0), nullptr, &measured);
  EXPECT_NEAR(measured.Width, r->text_box.Width, 1e-3);
  EXPECT_GT(measured.Width, 18 * 2);  // five glyphs are wider than two em
}

// By default blanks at the end add nothing to the measured width, which matters when fields are
// padded to a fixed length. The format flag makes them count.
TEST_F(GdiplusRecorder, TrailingBlanksTakeNoRoomUnlessAskedFor) {
  Graphics g(recording_context());
  FontFamily arial(u"Arial");
  Font font(&arial, 16, FontStyleBold, UnitPixel);
  RectF plain, blanks, kept;
  g.MeasureString("ABC", &font, RectF(0, 0, 0, 0), nullptr, &plain);
  g.MeasureString("ABC  ", &font, RectF(0, 0, 0, 0), nullptr, &blanks);
  StringFormat keep(StringFormatFlagsMeasureTrailingSpaces);
  g.MeasureString("ABC  ", &font, RectF(0, 0, 0, 0), &keep, &kept);
  EXPECT_FLOAT_EQ(blanks.Width, plain.Width);
  // Two blanks of Arial at 16 pixels take about 4.4 each, so 6 is passed only if both are counted.
  EXPECT_GT(kept.Width, plain.Width + 6);
}

// Lines come from explicit breaks, from wrapping at a blank and from splitting an overlong word.
// The box height is the line count times the font's line spacing, about 11.5 for this size.
TEST_F(GdiplusRecorder, LineBreaksAndWrappingMakeMoreLines) {
  Graphics g(recording_context());
  FontFamily arial(u"Arial");
  Font font(&arial, 10, FontStyleRegular, UnitPixel);
  double line = 10 * 2355.0 / 2048;
  RectF one, box;
  INT fitted = 0, lines = 0;
  // The optional outputs report how many characters fitted, here 5 + 1 + 5 = 11 with the blank,
  // and how many lines were needed.
  g.MeasureString(u"ALPHA BRAVO", -1, &font, RectF(0, 0, 0, 0), nullptr, &one, &fitted, &lines);
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(fitted, 11);
  EXPECT_NEAR(one.Height, line, 1e-3);

  g.MeasureString(u"ALPHA\nBRAVO", -1, &font, RectF(0, 0, 0, 0), nullptr, &box, nullptr, &lines);
  EXPECT_EQ(lines, 2);
  EXPECT_NEAR(box.Height, 2 * line, 1e-3);
  // The width of a text with several lines is that of its widest line, so it is less than both
  // words side by side.
  EXPECT_LT(box.Width, one.Width);

  // Too narrow for both words: wraps at the blank; without wrapping it stays one line.
  RectF narrow(0, 0, one.Width - 5, 100);
  // The layout is 5 units narrower than the measured single line, so the second word no longer
  // fits beside the first.
  g.MeasureString(u"ALPHA BRAVO", -1, &font, narrow, nullptr, &box, nullptr, &lines);
  EXPECT_EQ(lines, 2);
  EXPECT_LE(box.Width, narrow.Width);
  StringFormat nowrap(StringFormatFlagsNoWrap);
  g.MeasureString(u"ALPHA BRAVO", -1, &font, narrow, &nowrap, &box, nullptr, &lines);
  EXPECT_EQ(lines, 1);
  // A word longer than the line breaks inside itself.
  g.MeasureString(u"ABCDEFGHIJ", -1, &font, RectF(0, 0, 30, 100), nullptr, &box, nullptr, &lines);
  // Ten capitals at 10 pixels come to roughly 63 units, more than two lines of 30 can hold.
  EXPECT_GE(lines, 3);

  SolidBrush b(Color{kGreen});
  // Carriage return and line feed together count as one break, so the box is two lines high, not
  // three. The baseline recorded is that of the first line.
  g.DrawString(u"ALPHA\r\nBRAVO", -1, &font, PointF(5, 7), &b);
  const DrawRecord& r = last(RecordKind::DrawString);
  EXPECT_NEAR(r.text_box.Height, 2 * line, 1e-3);
  EXPECT_NEAR(r.baseline_world.Y, 7 + 10 * 1854.0 / 2048, 1e-3);
}

TEST_F(GdiplusRecorder, CenteredAlignmentCentresOnThePoint) {
  Graphics g(recording_context());
  FontFamily qv(u"QV Arial");
  Font font(&qv, 17, FontStyleBold, UnitPixel);
  SolidBrush white(Color{0xFFDEE6E9});
  StringFormat centred;
  centred.SetAlignment(StringAlignmentCenter);
  centred.SetLineAlignment(StringAlignmentCenter);
  // A point has no extent, so centring on both axes puts the middle of the text box on it instead
  // of its top left corner.
  g.DrawString("30", &font, PointF(100, 50), &centred, &white);
  const DrawRecord& r = last(RecordKind::DrawString);
  EXPECT_NEAR(r.text_box.X + r.text_box.Width / 2, 100, 1e-3);
  EXPECT_NEAR(r.text_box.Y + r.text_box.Height / 2, 50, 1e-3);
}

TEST_F(GdiplusRecorder, NarrowTextsAreCp1252) {
  Graphics g(recording_context());
  FontFamily tahoma(u"Tahoma");
  // Without the family the text would not be drawn, so the test stops here rather than fail later
  // for another reason.
  ASSERT_TRUE(tahoma.IsAvailable());
  Font font(&tahoma, 12, FontStyleBold, UnitPixel);
  SolidBrush b(Color{kGreen});
  char buf[40];
  // The literal is split after \xB0 because C is a hex digit too; written together, the escape
  // would run on into \xB0C.
  snprintf(buf, sizeof buf, "MAX EGT %03.0f\xB0" "C", 850.0);
  g.DrawString(buf, &font, PointF(0, 0), &b);
  // These bytes lie in the range where CP1252 differs from Latin-1: 0x80 is the euro sign, 0x93
  // and 0x94 are the curly quotes. The recorder keeps texts in UTF-8, the form they are looked up
  // in.
  g.DrawString("\x80 \x93x\x94", &font, PointF(0, 0), &b);
  EXPECT_NE(rec_.find_text("MAX EGT 850\u00B0C"), nullptr) << rec_.dump();
  EXPECT_NE(rec_.find_text("\u20AC \u201Cx\u201D"), nullptr) << rec_.dump();
}

// Converts each byte from 1 to 255 to UTF-16 and to UTF-8 and back. Each must give exactly one
// UTF-16 unit and return unchanged, so no two bytes may share a character.
TEST(Cp1252, EveryByteConvertsAndComesBack) {
  for (int b = 1; b < 256; ++b) {
    std::string one(1, char(b));
    std::u16string u = cp1252_to_utf16(one);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(utf16_to_cp1252(u), one) << b;
    EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(one)), one) << b;
  }
  EXPECT_EQ(cp1252_to_unicode(0xB0), U'\u00B0');
  EXPECT_EQ(cp1252_to_unicode(0x80), U'\u20AC');
  EXPECT_EQ(cp1252_to_unicode(0x81), U'\u0081');  // undefined bytes keep their value
  // A character that CP1252 lacks becomes one question mark, not one for each of its three UTF-8
  // bytes.
  EXPECT_EQ(utf8_to_cp1252("\u4E2D"), "?");
  // The second character lies beyond 16 bits, so the two halves of its surrogate pair must be
  // joined into one four-byte sequence.
  EXPECT_EQ(utf16_to_utf8(u"\u00B0\U0001F600"), "\u00B0\U0001F600");
  EXPECT_EQ(utf8_to_utf16("a\xFF" "b"), u"a\uFFFDb");  // malformed input is replaced, not dropped
}

TEST(Cp1252, BoundedConversionCutsAndTerminates) {
  char16_t out[6];
  // Six units hold five characters and the terminator, so the text is cut after the degree sign.
  // The result counts the characters without the terminator.
  EXPECT_EQ(cp1252_to_utf16_bounded("12.5\xB0xyz", out, 6), 5);
  EXPECT_EQ(std::u16string(out), u"12.5\u00B0");
  EXPECT_EQ(cp1252_to_utf16_bounded("", out, 6), 0);
  EXPECT_EQ(out[0], 0);
  // With no capacity there is no room even for a terminator, and the count is 0. A null text on
  // the next line counts as an empty one.
  EXPECT_EQ(cp1252_to_utf16_bounded("abc", out, 0), 0);
  EXPECT_EQ(cp1252_to_utf16_bounded(nullptr, out, 6), 0);
}

// All cases run on one Graphics, so any state that a refused call left behind would upset the
// cases after it.
TEST_F(GdiplusRecorder, BadInputIsRefusedWithAStatusAndDrawingGoesOn) {
  Graphics g(recording_context());
  Pen pen(Color{kGreen}, 1);
  SolidBrush brush(Color{kGreen});
  const float nan = std::nanf("");
  const float inf = INFINITY;
  struct Case {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so the Graphics, pen and brush
    // come in as arguments and the lambdas make their own NaN and infinity.
    Status (*call)(Graphics&, const Pen&, const SolidBrush&);
    Status expected;
  } cases[] = {
      {"NaN line", [](Graphics& g, const Pen& p, const SolidBrush&) { return g.DrawLine(&p, 0.0f, 0.0f, std::nanf(""), 1.0f); }, InvalidParameter},
      {"infinite polygon", [](Graphics& g, const Pen&, const SolidBrush& b) { PointF q[3] = {{0, 0}, {INFINITY, 0}, {0, 5}}; return g.FillPolygon(&b, q, 3); }, InvalidParameter},
      {"zero-size ellipse", [](Graphics& g, const Pen& p, const SolidBrush&) { return g.DrawEllipse(&p, 10, 10, 0, 5); }, InvalidParameter},
      {"zero-size fill ellipse", [](Graphics& g, const Pen&, const SolidBrush& b) { return g.FillEllipse(&b, 10, 10, 5, 0); }, InvalidParameter},
      {"null pen", [](Graphics& g, const Pen&, const SolidBrush&) { return g.DrawLine(nullptr, 0, 0, 1, 1); }, InvalidParameter},
      {"null brush", [](Graphics& g, const Pen&, const SolidBrush&) { return g.FillRectangle(nullptr, 0, 0, 1, 1); }, InvalidParameter},
      {"one point", [](Graphics& g, const Pen& p, const SolidBrush&) { Point q[1] = {{1, 1}}; return g.DrawLines(&p, q, 1); }, InvalidParameter},
      {"NaN scale", [](Graphics& g, const Pen&, const SolidBrush&) { return g.ScaleTransform(std::nanf(""), 1); }, InvalidParameter},
      {"infinite translate", [](Graphics& g, const Pen&, const SolidBrush&) { return g.TranslateTransform(INFINITY, 1); }, InvalidParameter},
      {"union clip", [](Graphics& g, const Pen&, const SolidBrush&) { return g.SetClip(Rect(0, 0, 5, 5), CombineModeUnion); }, NotImplemented},
  };
  (void)nan;
  (void)inf;
  for (const Case& c : cases) {
    EXPECT_EQ(c.call(g, pen, brush), c.expected) << c.name;
    // The order matters: the first read returns the failure and clears it, the second finds Ok.
    // The returned status of a call and the stored one must agree.
    EXPECT_EQ(g.GetLastStatus(), c.expected) << c.name;
    EXPECT_EQ(g.GetLastStatus(), Ok) << c.name << ": reading the status resets it";
    // Refused calls are recorded as well, with their status. This has to be checked before the
    // next line is drawn, since that adds a record of its own.
    EXPECT_EQ(rec_.records.back().status, c.expected) << c.name;
    // The next call works.
    EXPECT_EQ(g.DrawLine(&pen, 0, 0, 10, 10), Ok) << c.name;
    Matrix m;
    g.GetTransform(&m);
    EXPECT_TRUE(m.IsIdentity()) << c.name << ": a refused transform changes nothing";
  }
}

// A success does not overwrite a stored failure, so a caller can draw a whole batch and ask once
// at the end whether something went wrong.
TEST_F(GdiplusRecorder, LastStatusKeepsTheLastFailureAcrossLaterSuccesses) {
  Graphics g(recording_context());
  Pen pen(Color{kGreen}, 1);
  g.DrawEllipse(&pen, 0, 0, 0, 0);
  g.DrawLine(&pen, 0, 0, 5, 5);
  EXPECT_EQ(g.GetLastStatus(), InvalidParameter);
  EXPECT_EQ(g.GetLastStatus(), Ok);
}

TEST_F(GdiplusRecorder, SingularTransformDrawsNothingUntilReset) {
  Graphics g(recording_context());
  Pen pen(Color{kGreen}, 1);
  // A scale of 0 is finite, so it is accepted, unlike NaN. The matrix then has no inverse, and
  // lines and texts are refused until it is replaced.
  EXPECT_EQ(g.ScaleTransform(0, 1), Ok);
  EXPECT_EQ(g.DrawLine(&pen, 0, 0, 10, 10), InvalidParameter);
  FontFamily arial(u"Arial");
  Font font(&arial, 10, FontStyleRegular, UnitPixel);
  SolidBrush b(Color{kGreen});
  EXPECT_EQ(g.DrawString("X", &font, PointF(0, 0), &b), InvalidParameter);
  g.ResetTransform();
  EXPECT_EQ(g.DrawLine(&pen, 0, 0, 10, 10), Ok);
}

// The failure passes along the chain: the missing family makes the font unavailable, and the font
// makes DrawString return InvalidParameter. The record still keeps the text, so it can be found.
TEST_F(GdiplusRecorder, UnknownFamilyLeavesItsTextsUndrawn) {
  Graphics g(recording_context());
  FontFamily family(u"No Such Family");
  EXPECT_FALSE(family.IsAvailable());
  EXPECT_EQ(family.GetLastStatus(), FontFamilyNotFound);
  Font font(&family, 12, FontStyleBold, UnitPixel);
  EXPECT_FALSE(font.IsAvailable());
  SolidBrush b(Color{kGreen});
  EXPECT_EQ(g.DrawString("HELLO", &font, PointF(0, 0), &b), InvalidParameter);
  const DrawRecord& r = last(RecordKind::DrawString);
  EXPECT_EQ(r.text, "HELLO");
  EXPECT_FALSE(r.font.available);
  // The other families are there.
  for (const char16_t* name : {u"Arial", u"QV Arial", u"Courier New", u"Tahoma", u"arial"}) {
    // The last name in the list is in lower case, so family lookup must ignore case.
    FontFamily f(name);
    EXPECT_TRUE(f.IsAvailable());
  }
}

TEST_F(GdiplusRecorder, GraphicsNeedsAStartedLibraryAndAContext) {
  Recorder other;
  DeviceContext dc;
  dc.recorder = &other;
  // Ends the startup held by the fixture, which is the only one, so the library counts as not
  // started for the next block.
  GdiplusShutdown(token_);
  {
    // The Graphics can still be constructed, but it keeps the reason for its failure and returns
    // it from later calls.
    Graphics g(&dc);
    EXPECT_EQ(g.GetLastStatus(), GdiplusNotInitialized);
    Pen pen(Color{kGreen}, 1);
    EXPECT_EQ(g.DrawLine(&pen, 0, 0, 1, 1), GdiplusNotInitialized);
  }
  // Stores a live token in token_ again; the blocks below need a started library to reach the
  // checks of the context itself.
  ASSERT_EQ(GdiplusStartup(&token_, nullptr, nullptr), Ok);
  {
    Graphics g(nullptr);
    EXPECT_EQ(g.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(g.Clear(Color{0}), InvalidParameter);
  }
  {
    uint32_t pixels[16] = {};
    // A pixel takes 4 bytes, so a stride of 6 would put the second row in the middle of a pixel.
    // The fill must be refused before it writes to the buffer.
    DeviceContext bad{pixels, 4, 4, 6, nullptr};  // stride not a whole number of pixels
    Graphics g(&bad);
    EXPECT_EQ(g.GetLastStatus(), InvalidParameter);
    SolidBrush b(Color{kGreen});
    EXPECT_EQ(g.FillRectangle(&b, 0, 0, 4, 4), InvalidParameter);
    EXPECT_EQ(pixels[0], 0u);
  }
  GdiplusStartupInput v2;
  v2.GdiplusVersion = 2;
  ULONG_PTR t = 0;
  // A refused version starts nothing, so the token keeps its 0.
  EXPECT_EQ(GdiplusStartup(&t, &v2, nullptr), UnsupportedGdiplusVersion);
  EXPECT_EQ(t, 0u);
}

// Each startup has its own token, and the library stays up until the last one is given back. The
// count of 3 is made of the fixture's startup and the two made here.
TEST_F(GdiplusRecorder, StartupsNestWithTheirTokens) {
  ULONG_PTR a = 0, b = 0;
  ASSERT_EQ(GdiplusStartup(&a, nullptr, nullptr), Ok);
  ASSERT_EQ(GdiplusStartup(&b, nullptr, nullptr), Ok);
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(gdiplus_active_startups(), 3);
  GdiplusShutdown(a);
  // A plain counter would drop to 1 here and end b's startup early. Because tokens are tracked,
  // the count stays at 2.
  GdiplusShutdown(a);  // a second shutdown of one token does nothing
  EXPECT_EQ(gdiplus_active_startups(), 2);
  GdiplusShutdown(b);
  EXPECT_EQ(gdiplus_active_startups(), 1);
}

// Two Graphics on one context share a recorder, and each record carries the number of the one that
// made it, counted from 1 in order of creation. The inner block ends both lives, so their
// DeleteGraphics records exist before the counts are checked.
TEST_F(GdiplusRecorder, EveryCallIsRecordedWithItsGraphics) {
  HDC dc = recording_context();
  {
    Graphics a(dc);
    Graphics b(dc);
    a.Clear(Color{0xFF102030});
    b.SetSmoothingMode(SmoothingModeHighQuality);
  }
  ASSERT_EQ(rec_.count(RecordKind::CreateGraphics), 2);
  EXPECT_EQ(rec_.count(RecordKind::DeleteGraphics), 2);
  EXPECT_EQ(last(RecordKind::Clear).graphics, 1);
  EXPECT_EQ(last(RecordKind::Clear).color, 0xFF102030u);
  EXPECT_EQ(last(RecordKind::SetSmoothingMode).graphics, 2);
  EXPECT_EQ(last(RecordKind::SetSmoothingMode).args, std::vector<double>{double(SmoothingModeHighQuality)});
}

}  // namespace
}  // namespace vyr::gdiplus::test
