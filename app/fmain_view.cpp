// Painting: the swatch cells, the colour panel and the preview picture.

#include "app/colour_panel.h"
#include "app/fmain.h"
#include "grid/swatch_grid.h"
#include "preview/bmp_image.h"
#include "preview/recolour.h"

#include <QResource>
#include <QLabel>
#include <QLineEdit>
#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace swatchcraft {
namespace {

// An entry's low 24 bits as a colour: byte 0 red, byte 1 green, byte 2 blue.
QColor EntryColour(ColorEntry e) { return QColor(e & 0xFF, (e >> 8) & 0xFF, (e >> 16) & 0xFF); }

QString TwoHex(unsigned value) { return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); }

QImage ToQImage(const RgbImage& image) {
  QImage out(image.Width, image.Height, QImage::Format_RGB888);
  const auto rowBytes = static_cast<std::size_t>(image.Width) * 3;
  for (int y = 0; y < image.Height; ++y) std::memcpy(out.scanLine(y), image.Pixels.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
  return out;
}

}  // namespace

void TFormMain::RxDrawGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  if (col == 0 && row == 0) RebuildPreview();
  const int i = row * GridSide + col;
  const ColorEntry e = ActiveSlot()[static_cast<std::size_t>(i)];
  const bool selected = Ws.Sel.Contains(i);

  // The label: two hexadecimal digits, and "." when the index has a comment. Its glyphs are
  // placed directly (hexadecimal labels need no shaping), which keeps painting 256 cells cheap.
  LabelFace& face = selected ? selectedLabels_ : plainLabels_;
  QList<quint32> glyphs;
  QList<QPointF> positions;
  const bool commented = !Ws.Comments[static_cast<std::size_t>(i)].empty();
  qreal x = 0;
  auto put = [&](int character, bool advance) {
    glyphs.append(face.Glyphs[static_cast<std::size_t>(character)]);
    positions.append(QPointF(x, face.Ascent));
    if (advance) x += face.Advance(character);
  };
  // The last glyph's advance matters only to the underline's length.
  put(i >> 4, true);
  put(i & 15, commented || face.Underline);
  if (commented) put(16, face.Underline);

  painter.setClipRect(rect);
  painter.fillRect(rect, EntryColour(e));
  painter.setPen(EntryColour(e ^ 0xFFFFFFu));
  QGlyphRun run;
  run.setRawFont(face.Raw);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  // The label's top-left corner lies 6 right of and 4 below the cell's.
  const QPoint origin(rect.left() + 6, rect.top() + 4);
  painter.drawGlyphRun(origin, run);
  if (face.Underline)
    painter.fillRect(QRectF(origin.x(), origin.y() + face.Ascent + face.UnderlineOffset, x, face.UnderlineWidth), painter.pen().color());
}

qreal TFormMain::LabelFace::Advance(int character) {
  const auto c = static_cast<std::size_t>(character);
  if (!HaveAdvance[c]) {
    const quint32 glyph = Glyphs[c];
    QPointF advance;
    Raw.advancesForGlyphIndexes(&glyph, &advance, 1);
    // Whole pixels: every glyph then sits on the pixel grid, as on the label's first glyph, and
    // is rendered once rather than once per fractional offset.
    Advances[c] = std::round(advance.x());
    HaveAdvance[c] = true;
  }
  return Advances[c];
}

TFormMain::LabelFace TFormMain::MakeLabelFace(const QFont& font) {
  LabelFace face;
  face.Raw = QRawFont::fromFont(font);
  const QList<quint32> glyphs = face.Raw.glyphIndexesForString(QStringLiteral("0123456789ABCDEF."));
  for (qsizetype c = 0; c < glyphs.size() && c < 17; ++c) face.Glyphs[static_cast<std::size_t>(c)] = glyphs[c];
  const QFontMetrics metrics(font);
  face.Ascent = metrics.ascent();
  face.Underline = font.underline();
  face.UnderlineOffset = metrics.underlinePos();
  face.UnderlineWidth = std::max(1, metrics.lineWidth());
  return face;
}

void TFormMain::RxDrawGrid1SelectCell(int col, int row) {
  const int index = row * GridSide + col;
  UpdateColorPanel(index);
  Edit1->setText(QString::fromStdString(Ws.Comments[static_cast<std::size_t>(index)]));
}

void TFormMain::UpdateColorPanel(int index) {
  const ColorEntry e = ActiveSlot()[static_cast<std::size_t>(index)];
  const ColorEntry colour = e & 0xFFFFFFu;
  QPalette pal = PanelColor->palette();
  pal.setColor(QPalette::Window, EntryColour(colour));
  pal.setColor(QPalette::WindowText, EntryColour(colour ^ 0xFFFFFFu));
  PanelColor->setPalette(pal);
  PanelColor->setText(TwoHex(e) + TwoHex(e >> 8) + TwoHex(e >> 16));
}

void TFormMain::ChangeColour(const RgbImage& source, QImage& destination) const {
  const Palette& slot = Ws.Palettes[static_cast<std::size_t>(CurrPal() - 1)];
  destination = ToQImage(Recolour(source, slot));
}

void TFormMain::LoadBuiltInPicture() {
  // Our own uncompressed BMP, read in place from the program: no file to open and no image
  // plugins to look through at start-up.
  const QResource resource(QStringLiteral(":/phone_screen.bmp"));
  const QByteArray bytes = resource.compressionAlgorithm() == QResource::NoCompression
                               ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size()))
                               : resource.uncompressedData();
  if (auto image = DecodeBmp24(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())))) {
    builtInPixels_ = std::move(*image);
    builtInPicture_ = ToQImage(builtInPixels_);
  }
}

void TFormMain::RebuildPreview() {
  // A fresh picture every time, built from the untouched original.
  QImage fresh;
  if (!Ws.LastDllPath.empty())
    ChangeColour(builtInPixels_, fresh);
  else
    fresh = builtInPicture_.copy();
  Image1->setPixmap(QPixmap::fromImage(fresh));
}

}  // namespace swatchcraft
