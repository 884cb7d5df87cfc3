#pragma once
// Short one-line captions (the slot buttons' digits, the colour panel's hexadecimal colour)
// drawn as prepared glyphs, placed exactly where the style puts a centred one-line text. Laying
// such captions out as text would shape each of them, and the window shows ten at start-up.

#include <QFont>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QToolButton>

#include <optional>

class QPainter;

namespace swatchcraft {

class GlyphCaption {
 public:
  explicit GlyphCaption(const QFont& font);

  // Draws `text` centred in `rect` in the painter's pen colour. Returns false, drawing nothing,
  // for text that shaping could change: anything but digits and capital letters, and more than
  // one character in a font that kerns.
  bool Draw(QPainter& painter, const QRectF& rect, const QString& text) const;

 private:
  QRawFont raw_;
  bool kerning_;
};

// Keeps a GlyphCaption for a widget's current font.
class CaptionFor {
 public:
  const GlyphCaption& Get(const QFont& font) {
    if (!caption_ || font_ != font) {
      caption_.emplace(font);
      font_ = font;
    }
    return *caption_;
  }

 private:
  std::optional<GlyphCaption> caption_;
  QFont font_;
};

// A slot button ("1" ... "9"): the style's tool button, its caption drawn by a GlyphCaption.
class SlotButton final : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CaptionFor caption_;
};

}  // namespace swatchcraft
