/*
 * Paints a short caption as a glyph run placed by its own arithmetic, with the style's text
 * drawing as the fallback. GlyphCaption takes its raw font and kerning flag once, when built; Draw
 * then either paints the whole caption and returns true, or paints nothing and returns false.
 * SlotButton has the style draw the button with its text cleared, works out the label rectangle,
 * and tries Draw through caption_ before handing the same text to drawItemText.
 */
#include "app/glyph_caption.h"

#include <QGlyphRun>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <cmath>

namespace swatchcraft {
namespace {

// Empty text is refused as well, and so are lower-case letters: "1F" passes, "1f" does not.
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

GlyphCaption::GlyphCaption(const QFont& font) : raw_(QRawFont::fromFont(font)), kerning_(font.kerning()) {}

bool GlyphCaption::Draw(QPainter& painter, const QRectF& rect, const QString& text) const {
  if (!raw_.isValid() || !PlainCharacters(text) || (kerning_ && text.size() > 1)) return false;
  const QList<quint32> glyphs = raw_.glyphIndexesForString(text);
  // The run needs one glyph for each character, and glyph 0 is the font's missing-character glyph.
  // Leaving before anything is painted lets the caller draw the text another way.
  if (glyphs.size() != text.size() || glyphs.contains(0u)) return false;
  const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
  qreal width = 0;
  for (const QPointF& a : advances) width += a.x();
  // As the style centres one line: the line's box is the advance wide and ascent + descent high.
  const qreal ascent = raw_.ascent();
  // A caption 7 wide in a rectangle at x 10, 20 wide, starts at 10 + 6.5 = 16.5. One wider than
  // the rectangle starts left of it.
  const qreal x = Snap(rect.x() + (rect.width() - width) / 2);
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
  // The positions already include the rectangle's offset, so the run is drawn from the origin.
  painter.drawGlyphRun(QPointF(0, 0), run);
  return true;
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
  // The same option is reused below for metrics and state, so its text must be saved before this.
  option.text.clear();
  QStylePainter painter(this);
  painter.drawComplexControl(QStyle::CC_ToolButton, option);

  const QStyle* s = style();
  const int frame = s->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  QRect label = s->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this).adjusted(frame, frame, -frame, -frame);
  const bool pressed = (option.state & QStyle::State_Sunken) && (option.activeSubControls & QStyle::SC_ToolButton);
  if (pressed || (option.state & QStyle::State_On))
    label.translate(s->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this), s->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  painter.setFont(option.font);
  painter.setPen(QPen(option.palette.brush(QPalette::ButtonText), painter.pen().widthF()));
  // A text with a mnemonic, such as "&1", is refused by Draw because of the "&" and is drawn here
  // with its mnemonic handled.
  if (!caption_.Get(option.font).Draw(painter, label, text))
    s->drawItemText(&painter, label, Qt::AlignCenter | Qt::TextShowMnemonic, option.palette, option.state & QStyle::State_Enabled, text, QPalette::ButtonText);
}

}  // namespace swatchcraft
