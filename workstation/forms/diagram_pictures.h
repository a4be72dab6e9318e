#pragma once
// What the diagram window draws onto its background pictures: the header,
// the bars or line of a bar page in a style, the value labels, and the dots
// of the pair panels.

#include "workstation/model/diagram.h"

#include <QImage>

#include <span>
#include <string>

namespace pellix {

// The header in bold 10 point on an opaque white background.
void DrawDiagramHeader(QImage& picture, const std::string& header, int x, int y);

// The bars (standing on y 343) or the line of the columns' scores in the
// style: coloured bars with an outline of outlineWidth, white bars with a
// 2-pixel outline, or a 2-pixel line through the points of the scores.
void DrawScoreBars(QImage& picture, std::span<const BarColumn> columns, const ScoreSet& scores,
                   DiagramStyle style, int outlineWidth);

// The decimal scores at y 362 under the columns, 8 point on a transparent
// background.
void DrawValueLabels(QImage& picture, std::span<const BarColumn> columns, const ScoreSet& scores);

// A pair dot: the circle inscribed in its square, with a black outline and a
// white fill.
void DrawPairDot(QImage& picture, Point topLeft);

} // namespace pellix
