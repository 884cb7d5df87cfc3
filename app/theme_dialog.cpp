#include "app/theme_dialog.h"

#include "app/palette_document.h"
#include "app/window_keys.h"
#include "preview/screen_picture.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace swatchcraft {
namespace {

constexpr ThemeVariant Variants[] = {ThemeVariant::Dark, ThemeVariant::Light};

QImage ToImage(const RgbImage& image) {
  return QImage(image.Pixels.data(), image.Width, image.Height, image.Width * 3, QImage::Format_RGB888).copy();
}

}  // namespace

ThemeFromPictureDialog::ThemeFromPictureDialog(PaletteDocument& document, ScreenPicture screen,
                                               std::vector<ScreenPair> pairs, PictureSummary summary,
                                               ThemeChoices choices, const QString& pictureName, QWidget* parent)
    : QDialog(parent),
      document_(document),
      screen_(std::move(screen)),
      pairs_(std::move(pairs)),
      summary_(std::move(summary)) {
  setObjectName(QStringLiteral("themeFromPictureDialog"));
  setWindowTitle(tr("Theme from picture"));

  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(tr("Themes from %1 for the role entries of the phone screen, each readable for every "
                              "colour vision (AA). Pick one:")
                               .arg(pictureName),
                           this);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(tr("Dark"), this), 0, 1, Qt::AlignHCenter);
  grid->addWidget(new QLabel(tr("Light"), this), 0, 2, Qt::AlignHCenter);
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  const int rows = std::min<int>(ShownCandidates, static_cast<int>(summary_.Candidates.size()));
  for (int c = 0; c < rows; ++c) {
    auto* source = new QLabel(this);
    QPixmap swatch(24, 24);
    const PaletteEntry s = summary_.Candidates[static_cast<std::size_t>(c)].Colour;
    swatch.fill(QColor(RedOf(s), GreenOf(s), BlueOf(s)));
    source->setPixmap(swatch);
    source->setToolTip(tr("Source colour %1").arg(c + 1));
    source->setAccessibleName(source->toolTip());
    grid->addWidget(source, c + 1, 0);
    for (int v = 0; v < 2; ++v) {
      auto* choice = new QToolButton(this);
      choice->setObjectName(
          QStringLiteral("themeChoice%1%2").arg(c + 1).arg(v == 0 ? QStringLiteral("Dark") : QStringLiteral("Light")));
      choice->setCheckable(true);
      choice->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      choice->setIconSize(QSize(screen_.Width / 2, screen_.Height / 2));
      group_->addButton(choice, c * 2 + v);
      choices_.push_back(choice);
      grid->addWidget(choice, c + 1, v + 1);
    }
  }
  layout->addLayout(grid);
  summaryLabel_ = new QLabel(this);
  summaryLabel_->setObjectName(QStringLiteral("themeSummary"));
  summaryLabel_->setWordWrap(true);
  layout->addWidget(summaryLabel_);
  auto* buttons = new QDialogButtonBox(this);
  applyButton_ = buttons->addButton(tr("Apply"), QDialogButtonBox::AcceptRole);
  applyButton_->setObjectName(QStringLiteral("applyButton"));
  buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
  connect(applyButton_, &QPushButton::clicked, this, [this] { apply(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(group_, &QButtonGroup::idToggled, this, [this](int, bool) { applyButton_->setEnabled(chosen() != nullptr); });
  layout->addWidget(buttons);
  CloseByKeys(this);
  show(std::move(choices));
}

ThemeChoices MakeThemeChoices(const PictureSummary& summary, const Palette& base,
                              const std::vector<ScreenPair>& pairs) {
  ThemeChoices choices;
  choices.Base = base;
  ThemeRequest request;
  request.Pairs = pairs;
  const int rows = std::min<int>(ThemeFromPictureDialog::ShownCandidates, static_cast<int>(summary.Candidates.size()));
  for (int k = 0; k < rows * 2; ++k) {
    request.Candidate = k / 2;
    request.Variant = Variants[k % 2];
    choices.Themes.push_back(*ThemeFromPicture(summary, base, request));
  }
  // Picked at first: the theme the command line gives without options (the variant nearer the
  // picture's lightness, or the other where only it passes).
  request.Candidate = 0;
  request.Variant.reset();
  if (!summary.Candidates.empty()) choices.Preferred = ThemeFromPicture(summary, base, request)->Variant;
  return choices;
}

void ThemeFromPictureDialog::refresh() { show(MakeThemeChoices(summary_, document_.activePalette(), pairs_)); }

void ThemeFromPictureDialog::show(ThemeChoices choices) {
  base_ = choices.Base;
  themes_ = std::move(choices.Themes);
  for (std::size_t k = 0; k < choices_.size() && k < themes_.size(); ++k) {
    const int candidate = static_cast<int>(k / 2);
    const ThemeProposal& theme = themes_[k];
    QAbstractButton* choice = choices_[k];
    // A theme that cannot pass keeps its colours on show: it says what the picture would give.
    const QPixmap preview = QPixmap::fromImage(
        ToImage(RenderScreen(screen_, theme.Slot))
            .scaled(screen_.Width / 2, screen_.Height / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QIcon icon(preview);
    icon.addPixmap(preview, QIcon::Disabled);
    choice->setIcon(icon);
    const QString variant = k % 2 == 0 ? tr("dark") : tr("light");
    choice->setText(theme.Solved ? tr("%1 %2").arg(candidate + 1).arg(variant)
                                 : tr("%1 %2: cannot pass").arg(candidate + 1).arg(variant));
    choice->setToolTip(theme.Solved ? tr("Source colour %1, %2").arg(candidate + 1).arg(variant)
                                    : tr("No colours of this kind make every pair of the phone screen pass"));
    choice->setAccessibleDescription(choice->toolTip());  // a screen reader hears the hint too
    choice->setEnabled(theme.Solved);
  }
  const auto& preferred = choices.Preferred;
  int first = -1;
  for (std::size_t k = 0; k < themes_.size(); ++k)
    if (themes_[k].Solved && (first < 0 || (preferred && k < 2 && Variants[k] == *preferred)))
      first = static_cast<int>(k);
  if (first >= 0) choices_[static_cast<std::size_t>(first)]->setChecked(true);
  QString note;
  if (summary_.OneColour)
    note = tr("The picture has one colour: the backgrounds take it, the text and marks the tones the level needs.");
  else if (!summary_.Colourful)
    note = tr("The picture has no colourful colour: the themes are made of its mean colour's tones.");
  if (first < 0) note = tr("No theme from this picture makes every pair of the phone screen pass.");
  summaryLabel_->setText(note);
  summaryLabel_->setVisible(!note.isEmpty());
  applyButton_->setEnabled(chosen() != nullptr);
  GiveAccessKeys(this);  // the choices' texts are new
}

const ThemeProposal* ThemeFromPictureDialog::chosen() const {
  const int id = group_->checkedId();
  if (id < 0 || static_cast<std::size_t>(id) >= themes_.size() || !themes_[static_cast<std::size_t>(id)].Solved)
    return nullptr;
  return &themes_[static_cast<std::size_t>(id)];
}

void ThemeFromPictureDialog::apply() {
  // The slot changed since the themes were made: show them for the slot as it is now.
  if (document_.activePalette() != base_) {
    refresh();
    return;
  }
  if (const ThemeProposal* theme = chosen()) document_.replaceActiveSlot(tr("Theme from picture"), theme->Slot);
  accept();
}

}  // namespace swatchcraft
