#include "app/glyph_run_painter.h"

#include <QGlyphRun>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace swatchcraft {
namespace {

// Empty text is refused too, which sends the caller to its fallback.
bool PlainCharacters(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z'))) return false;
  }
  return true;
}

// Text layout keeps coordinates in 1/64 pixel; so must we, to land on the same pixels.
qreal Snap(qreal v) { return std::round(v * 64) / 64; }

}  // namespace

GlyphRunPainter::GlyphRunPainter(const QFont& font)
    : font_(font), raw_(QRawFont::fromFont(font)), kerning_(font.kerning()) {}

// Fills the table that DrawLabel indexes by character number: 0 to 15 are the hexadecimal digits
// and 16 is ".". The order of the string must therefore stay as it is. Advances are left to
// LabelAdvance.
void GlyphRunPainter::PrepareLabels() {
  const QList<quint32> glyphs = raw_.glyphIndexesForString(QStringLiteral("0123456789ABCDEF."));
  for (qsizetype c = 0; c < glyphs.size() && c < 17; ++c) labelGlyphs_[static_cast<std::size_t>(c)] = glyphs[c];
  // These metrics are whole pixels, unlike the fractional raw_.ascent() used in DrawCentred, so a
  // label's baseline falls on a whole pixel below its origin.
  const QFontMetrics metrics(font_);
  ascent_ = metrics.ascent();
  underline_ = font_.underline();
  underlineOffset_ = metrics.underlinePos();
  underlineWidth_ = std::max(1, metrics.lineWidth());
  labelsPrepared_ = true;
}

bool GlyphRunPainter::DrawCentred(QPainter& painter, const QRectF& rect, const QString& text) const {
  // The pen moves by single glyph advances below, which leave out any kerning between pairs.
  if (!raw_.isValid() || !PlainCharacters(text) || (kerning_ && text.size() > 1)) return false;
  const QList<quint32> glyphs = raw_.glyphIndexesForString(text);
  // A count that differs from the text's, or glyph 0 for a missing character, ends the attempt
  // before anything is painted.
  if (glyphs.size() != text.size() || glyphs.contains(0u)) return false;
  const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
  qreal width = 0;
  for (const QPointF& a : advances) width += a.x();
  // As the style centres one line: the line's box is the advance wide and ascent + descent high.
  const qreal ascent = raw_.ascent();
  const qreal x = Snap(rect.x() + (rect.width() - width) / 2);
  // Only the top of the line's box is snapped; the ascent is added afterwards. With y 0, height
  // 20, ascent 10 and descent 3, the top is 3.5 and the baseline 13.5.
  const qreal baseline = Snap(rect.y() + (rect.height() - (ascent + raw_.descent())) / 2) + ascent;
  QList<QPointF> positions;
  positions.reserve(glyphs.size());
  qreal pen = x;
  for (const QPointF& a : advances) {
    positions.append(QPointF(pen, baseline));
    pen += a.x();
  }
  QGlyphRun run;
  run.setRawFont(raw_);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter.drawGlyphRun(QPointF(0, 0), run);
  return true;
}

// Expects a character number from 0 to 16, unchecked, and a filled glyph table: called before
// PrepareLabels, it would cache the advance of glyph 0. An advance of 7.4 is kept as 7.
qreal GlyphRunPainter::LabelAdvance(int character) {
  const auto c = static_cast<std::size_t>(character);
  if (!haveAdvance_[c]) {
    const quint32 glyph = labelGlyphs_[c];
    QPointF advance;
    raw_.advancesForGlyphIndexes(&glyph, &advance, 1);
    // Whole pixels: every glyph then sits on the pixel grid, as on the label's first glyph, and
    // is rendered once rather than once per fractional offset.
    labelAdvances_[c] = std::round(advance.x());
    haveAdvance_[c] = true;
  }
  return labelAdvances_[c];
}

void GlyphRunPainter::DrawLabel(QPainter& painter, QPoint origin, int index, bool commented) {
  if (!labelsPrepared_) PrepareLabels();
  QList<quint32> glyphs;
  QList<QPointF> positions;
  qreal x = 0;
  auto put = [&](int character, bool advance) {
    glyphs.append(labelGlyphs_[static_cast<std::size_t>(character)]);
    positions.append(QPointF(x, ascent_));
    if (advance) x += LabelAdvance(character);
  };
  // The last glyph's advance matters only to the underline's length.
  put(index >> 4, true);
  put(index & 15, commented || underline_);
  if (commented) put(16, underline_);
  QGlyphRun run;
  run.setRawFont(raw_);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter.drawGlyphRun(origin, run);
  if (underline_)
    painter.fillRect(QRectF(origin.x(), origin.y() + ascent_ + underlineOffset_, x, underlineWidth_),
                     painter.pen().color());
}

void SlotButton::paintEvent(QPaintEvent* event) {
  QStyleOptionToolButton option;
  initStyleOption(&option);
  if (option.text.isEmpty() || !option.icon.isNull() || option.features & QStyleOptionToolButton::Arrow) {
    QToolButton::paintEvent(event);
    return;
  }
  // The button without its caption, then the caption where the style's label would be: inside
  // the frame, shifted while pressed or down.
  const QString text = option.text;
  option.text.clear();
  QStylePainter painter(this);
  painter.drawComplexControl(QStyle::CC_ToolButton, option);

  const QStyle* s = style();
  const int frame = s->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  QRect label = s->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this)
                    .adjusted(frame, frame, -frame, -frame);
  const bool pressed = (option.state & QStyle::State_Sunken) && (option.activeSubControls & QStyle::SC_ToolButton);
  if (pressed || (option.state & QStyle::State_On))
    label.translate(s->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                    s->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  painter.setFont(option.font);
  painter.setPen(QPen(option.palette.brush(QPalette::ButtonText), painter.pen().widthF()));
  if (!caption_.Get(option.font).DrawCentred(painter, label, text))
    s->drawItemText(&painter, label, Qt::AlignCenter | Qt::TextShowMnemonic, option.palette,
                    option.state & QStyle::State_Enabled, text, QPalette::ButtonText);
}

}  // namespace swatchcraft
