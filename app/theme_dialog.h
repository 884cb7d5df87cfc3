#pragma once
// "Theme from picture": the active slot's role entries coloured from a picture, shown as small
// screens for the picture's first three source colours, dark and light, each made legible for
// every colour vision on the chosen screens. One is picked; Apply makes it one undo step.
// A choice that cannot pass there is shown but cannot be picked.

#include "preview/screen_picture.h"
#include "readability/pairs.h"
#include "theme/picture_theme.h"

#include <QDialog>

#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;

namespace swatchcraft {

class PaletteDocument;

// The themes the dialog offers, made for `Base`: the first three candidates, dark then light, and
// the variant picked at first. Plain values, so that they can be made off the window's thread.
struct ThemeChoices {
  Palette Base{};
  std::vector<ThemeProposal> Themes;
  std::optional<ThemeVariant> Preferred;
};
ThemeChoices MakeThemeChoices(const PictureSummary& summary, const Palette& base, const std::vector<ScreenPair>& pairs);

class ThemeFromPictureDialog final : public QDialog {
  Q_OBJECT

 public:
  // `screen`: the picture the previews show (the preview's own); `pairs`: the pairs that count,
  // those of every chosen screen, as the Readability window judges them.
  // `choices`: MakeThemeChoices for the active slot (made where the picture was read).
  ThemeFromPictureDialog(PaletteDocument& document, ScreenPicture screen, std::vector<ScreenPair> pairs,
                         PictureSummary summary, ThemeChoices choices, const QString& pictureName, QWidget* parent);

  // The themes for the active slot as it stands.
  void refresh();
  // The theme picked, or none.
  const ThemeProposal* chosen() const;
  static constexpr int ShownCandidates = 3;

 private:
  void apply();
  void show(ThemeChoices choices);

  PaletteDocument& document_;
  ScreenPicture screen_;
  std::vector<ScreenPair> pairs_;
  PictureSummary summary_;
  Palette base_{};                     // the slot the themes were made for
  std::vector<ThemeProposal> themes_;  // candidate by candidate, dark then light
  std::vector<QAbstractButton*> choices_;
  QButtonGroup* group_ = nullptr;
  QLabel* summaryLabel_ = nullptr;
  QPushButton* applyButton_ = nullptr;
};

}  // namespace swatchcraft
