#pragma once
// The one glyph-run painter of the window: short texts of digits and capital letters drawn as
// prepared glyphs, with no text layout. It places them two ways: centred exactly where the style
// puts a centred one-line text (the slot buttons' digits, the colour panel's colour), and as the
// grid's cell labels from a fixed origin on whole-pixel advances. Laying such texts out as text
// would shape each of them: the window shows ten captions and 256 labels at start-up.
// Kept because it still pays: without the slot buttons' or the colour panel's glyph runs,
// start-up (exec to first paint, bench/RESULTS.md) costs 1.9 % and 1.7 % more instructions.

#include <QFont>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QToolButton>

#include <array>
#include <optional>

class QPainter;

namespace swatchcraft {

class GlyphRunPainter {
 public:
  explicit GlyphRunPainter(const QFont& font);

  // Draws `text` centred in `rect` in the painter's pen colour. Returns false, drawing nothing,
  // for text that shaping could change: anything but digits and capital letters, and more than
  // one character in a font that kerns.
  bool DrawCentred(QPainter& painter, const QRectF& rect, const QString& text) const;

  // A cell label: the hexadecimal digits of `index` and, for a commented index, "." after them,
  // their top-left corner at `origin`; underlined when the font is.
  void DrawLabel(QPainter& painter, QPoint origin, int index, bool commented);

 private:
  void PrepareLabels();  // on first use: the captions never need it
  qreal LabelAdvance(int character);

  QFont font_;
  QRawFont raw_;
  bool kerning_;
  // The glyphs of "0"..."F" and "." and their whole-pixel advances, fetched on first use: each
  // costs a hinted glyph load.
  std::array<quint32, 17> labelGlyphs_{};
  std::array<qreal, 17> labelAdvances_{};
  std::array<bool, 17> haveAdvance_{};
  bool labelsPrepared_ = false;
  int ascent_ = 0;
  bool underline_ = false;
  int underlineOffset_ = 0;  // below the baseline
  int underlineWidth_ = 1;
};

// Keeps a GlyphRunPainter for a widget's current font.
class CaptionFor {
 public:
  const GlyphRunPainter& Get(const QFont& font) {
    if (!caption_ || font_ != font) {
      caption_.emplace(font);
      font_ = font;
    }
    return *caption_;
  }

 private:
  std::optional<GlyphRunPainter> caption_;
  QFont font_;
};

// A slot button ("1" ... "9"): the style's tool button, its caption drawn by a GlyphRunPainter.
class SlotButton final : public QToolButton {
  Q_OBJECT  // its class name tells assistive technology it is one of a group of radio buttons

      public : using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CaptionFor caption_;
};

}  // namespace swatchcraft
