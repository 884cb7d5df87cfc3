#include "app/readability_window.h"

#include "app/core_texts.h"
#include "app/main_window.h"
#include "app/make_legible_dialog.h"
#include "preview/recolour.h"
#include "readability/contrast.h"
#include "readability/pairs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace swatchcraft {
namespace {

enum Column { ForegroundColumn, BackgroundColumn, RoleColumn, RatioColumn, LevelColumn, ColumnCount };

QColor ColourOf(PaletteEntry e) { return QColor(e & 0xFF, (e >> 8) & 0xFF, (e >> 16) & 0xFF); }

QString Hex2(int value) { return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); }

QString HexColour(PaletteEntry e) { return Hex2(static_cast<int>(e)) + Hex2(static_cast<int>(e >> 8)) + Hex2(static_cast<int>(e >> 16)); }

// A framed swatch, so a colour close to the table's background still shows its edge. The same
// picture for every mode: a selected row must not tint the colour it shows.
QIcon Swatch(PaletteEntry colour) {
  QPixmap pixmap(28, 16);
  pixmap.fill(ColourOf(colour));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  painter.end();
  QIcon icon;
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) icon.addPixmap(pixmap, mode);
  return icon;
}

QString Text(std::string_view text) { return CoreText(text); }

QString Tr(const char* text) { return QCoreApplication::translate("swatchcraft::ReadabilityWindow", text); }

const char* const Contrast = QT_TRANSLATE_NOOP("swatchcraft::ReadabilityWindow", "Contrast");
const char* const LevelHeading = QT_TRANSLATE_NOOP("swatchcraft::ReadabilityWindow", "Level");
// The mark beside "fails": a cross in a disc, told by its shape, not by its colour alone.
QIcon FailMark() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(180, 20, 20));
  painter.drawEllipse(QRectF(1, 1, 14, 14));
  painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(5, 5), QPointF(11, 11));
  painter.drawLine(QPointF(11, 5), QPointF(5, 11));
  painter.end();
  QIcon icon;
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) icon.addPixmap(pixmap, mode);
  return icon;
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

QTableWidgetItem* LevelCell(const PairResult& result) {
  QTableWidgetItem* item = Cell(Text(result.Verdict()));
  if (!result.Passes(Level::AA)) {
    item->setIcon(FailMark());
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
  }
  return item;
}

QTableWidgetItem* SwatchCell(int index, PaletteEntry seen) {
  QTableWidgetItem* item = Cell(Hex2(index));
  item->setIcon(Swatch(seen));
  item->setToolTip(Tr(QT_TRANSLATE_NOOP("swatchcraft::ReadabilityWindow", "Entry %1, seen as %2")).arg(Hex2(index), HexColour(seen)));
  return item;
}

QImage ToQImage(const RgbImage& image) {
  return QImage(image.Pixels.data(), image.Width, image.Height, image.Width * 3, QImage::Format_RGB888).copy();
}

// Seven rows, every one in view: no scrolling, no editing, a click picks a whole row.
QTableWidget* MakePairTable(QWidget* parent) {
  auto* table = new QTableWidget(static_cast<int>(ReadabilityPairs.size()), ColumnCount, parent);
  table->setObjectName(QStringLiteral("PairTable"));
  table->setHorizontalHeaderLabels({Tr(QT_TRANSLATE_NOOP("swatchcraft::ReadabilityWindow", "Foreground")),
                                    Tr(QT_TRANSLATE_NOOP("swatchcraft::ReadabilityWindow", "Background")),
                                    Tr(QT_TRANSLATE_NOOP("swatchcraft::ReadabilityWindow", "Role")), Tr(Contrast), Tr(LevelHeading)});
  table->verticalHeader()->hide();
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setIconSize(QSize(28, 16));
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The columns whose texts change get room for their widest text once, so the window keeps its size.
  const QFontMetrics metrics(table->font());
  const auto fixWidth = [&](int column, std::initializer_list<QString> texts) {
    int width = 0;
    for (const QString& text : texts) width = std::max(width, metrics.horizontalAdvance(text));
    table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    table->setColumnWidth(column, width + 2 * metrics.averageCharWidth() + 8);
  };
  fixWidth(RatioColumn, {Tr(Contrast), QStringLiteral("21.00")});
  fixWidth(LevelColumn, {Tr(LevelHeading), Text("fails"), QStringLiteral("AAA")});
  table->setColumnWidth(LevelColumn, table->columnWidth(LevelColumn) + 16 + 4);  // the mark beside "fails"
  table->horizontalHeaderItem(LevelColumn)->setToolTip(
      Tr(QT_TRANSLATE_NOOP("swatchcraft::ReadabilityWindow",
                           "AAA asks 7:1 of text, AA 4.5:1; lines, arrows and the highlight need 3:1 and are rated AA at most, "
                           "as WCAG 2.x sets non-text contrast at AA only. AAA for all seven pairs "
                           "at once cannot be done: the text would need 7:1 on the menu and on the highlight while the "
                           "highlight stands 3:1 from the menu, and 7 × 3 = 21 is the largest ratio there is.")));
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return table;
}

}  // namespace

ReadabilityWindow::ReadabilityWindow(MainWindow& form) : QWidget(&form, Qt::Window), form_(form) {
  setObjectName(QStringLiteral("ReadabilityWindow"));
  setWindowTitle(tr("Readability"));

  VisionChoice = new QComboBox(this);
  VisionChoice->setObjectName(QStringLiteral("VisionChoice"));
  for (const Vision v : Visions) VisionChoice->addItem(Text(VisionTitle(v)));
  auto* visionLabel = new QLabel(tr("Vision"), this);
  visionLabel->setBuddy(VisionChoice);

  PairTable = MakePairTable(this);
  // A click, or Enter on the current row from the keyboard.
  const auto pick = [this](int row, int) { form_.selectEntry(ReadabilityPairs[static_cast<std::size_t>(row)].Foreground); };
  connect(PairTable, &QTableWidget::cellClicked, this, pick);
  connect(PairTable, &QTableWidget::cellActivated, this, pick);

  ScreenPreview = new QLabel(this);
  ScreenPreview->setObjectName(QStringLiteral("ScreenPreview"));
  ScreenPreview->setFixedSize(176, 220);
  VisionChoice->setAccessibleDescription(tr("The colour vision the table and the screen are seen with"));
  PairTable->setAccessibleName(tr("Contrast of the screen's entry pairs"));
  PairTable->setAccessibleDescription(tr("Choosing a row makes its foreground entry current on the grid"));
  ScreenPreview->setAccessibleName(tr("Phone screen as this vision sees it"));

  MakeLegibleButton = new QPushButton(tr("Make legible…"), this);
  MakeLegibleButton->setObjectName(QStringLiteral("MakeLegibleButton"));
  connect(MakeLegibleButton, &QPushButton::clicked, this, [this] {
    // Modal to this window and the main one: the slot it proposes for stays as it is meanwhile.
    LegibleDialog = new MakeLegibleDialog(form_, this);
    LegibleDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(LegibleDialog, &QObject::destroyed, this, [this] { LegibleDialog = nullptr; });
    LegibleDialog->open();
  });

  auto* choiceRow = new QHBoxLayout;
  choiceRow->addWidget(visionLabel);
  choiceRow->addWidget(VisionChoice);
  choiceRow->addStretch();
  choiceRow->addWidget(MakeLegibleButton);
  auto* body = new QHBoxLayout;
  body->addWidget(PairTable, 1);
  body->addWidget(ScreenPreview, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // the window is as large as its table and picture
  layout->addLayout(choiceRow);
  layout->addLayout(body);

  connect(VisionChoice, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(&form_, &MainWindow::shownPaletteChanged, this, [this] { Refresh(); });
}

Vision ReadabilityWindow::ChosenVision() const {
  return Visions[static_cast<std::size_t>(std::max(0, VisionChoice->currentIndex()))];
}

void ReadabilityWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
}

void ReadabilityWindow::Refresh() {
  if (!isVisible()) return;
  const Palette& slot = form_.workspace().Palettes[static_cast<std::size_t>(form_.activeSlot() - 1)];
  const Shown now{slot, !form_.workspace().LastDllPath.empty(), ChosenVision()};
  // A selection drag repaints the grid at every cell; nothing here changes then.
  if (shown_ == now) return;
  shown_ = now;
  FillTable(slot, now.Seen);
  FillPreview(slot, now.Recoloured, now.Seen);
}

void ReadabilityWindow::FillTable(const Palette& slot, Vision vision) {
  const auto results = CheckReadability(slot, vision);
  for (int row = 0; row < static_cast<int>(results.size()); ++row) {
    const PairResult& r = results[static_cast<std::size_t>(row)];
    PairTable->setItem(row, ForegroundColumn, SwatchCell(r.Pair.Foreground, r.ForegroundSeen));
    PairTable->setItem(row, BackgroundColumn, SwatchCell(r.Pair.Background, r.BackgroundSeen));
    PairTable->setItem(row, RoleColumn, Cell(Text(r.Pair.Role)));
    QTableWidgetItem* ratio = Cell(QString::fromStdString(FormatRatio(r.Ratio)));
    ratio->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PairTable->setItem(row, RatioColumn, ratio);
    PairTable->setItem(row, LevelColumn, LevelCell(r));
  }
  // Every row and column in view, no scrolling.
  const int frame = 2 * PairTable->frameWidth();
  PairTable->setFixedSize(PairTable->horizontalHeader()->length() + frame,
                          PairTable->horizontalHeader()->height() + PairTable->verticalHeader()->length() + frame);
}

void ReadabilityWindow::FillPreview(const Palette& slot, bool recoloured, Vision vision) {
  const RgbImage& picture = form_.builtInPicture();
  const RgbImage seen = SimulateVision(recoloured ? Recolour(picture, slot) : picture, vision);
  ScreenPreview->setPixmap(QPixmap::fromImage(ToQImage(seen)));
}

}  // namespace swatchcraft
