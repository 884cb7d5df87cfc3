#include "app/readability_window.h"

#include "app/core_texts.h"
#include "app/entry_colour.h"
#include "app/make_legible_dialog.h"
#include "app/palette_document.h"
#include "app/icons.h"
#include "app/window_keys.h"
#include "app/window_texts.h"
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
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace swatchcraft {
namespace {

// The order must match the header labels in MakePairTable. ColumnCount stays last, as it gives the
// number of columns.
enum Column { ForegroundColumn, BackgroundColumn, RoleColumn, RatioColumn, LevelColumn, ColumnCount };

QString Text(MessageId id) { return MessageText(id); }

// "AAA", "AA" (the levels' own names in every language) or "fails" in the user's language.
QString VerdictText(const PairResult& result) {
  const auto met = result.Met();
  return met ? QString::fromUtf8(LevelName(*met).data(), static_cast<qsizetype>(LevelName(*met).size()))
             : Text(MessageId::Fails);
}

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

// The item has no owner until the caller gives it to the table with setItem.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

QTableWidgetItem* LevelCell(const PairResult& result) {
  QTableWidgetItem* item = Cell(VerdictText(result));
  if (!result.Passes(Level::AA)) {
    item->setIcon(FailMark());
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
  }
  return item;
}

QTableWidgetItem* SwatchCell(int index, PaletteEntry seen) {
  QTableWidgetItem* item = Cell(TwoHexText(index));
  item->setIcon(SwatchIcon(seen));
  // The hint and what a screen reader says are one text: the entry, its role, the colour as seen.
  const QString said = EntrySeenText(index, seen);
  item->setToolTip(said);
  item->setData(Qt::AccessibleTextRole, said);
  return item;
}

QImage ToQImage(const RgbImage& image) {
  // The row length is given because rows are packed, whereas QImage would otherwise assume rows
  // aligned to four bytes. The copy gives the result its own pixels, so it may outlive the
  // RgbImage.
  return QImage(image.Pixels.data(), image.Width, image.Height, image.Width * 3, QImage::Format_RGB888).copy();
}

// As many rows as the screens draw pairs, up to this many in view; more scroll.
constexpr int RowsInView = 12;

// A row a pair, no editing, a click picks a whole row.
QTableWidget* MakePairTable(QWidget* parent) {
  auto* table = new QTableWidget(0, ColumnCount, parent);
  table->setObjectName(QStringLiteral("pairTable"));
  table->setHorizontalHeaderLabels({Tr(QT_TRANSLATE_NOOP("swatchcraft::ReadabilityWindow", "Foreground")),
                                    Tr(QT_TRANSLATE_NOOP("swatchcraft::ReadabilityWindow", "Background")),
                                    Tr(QT_TRANSLATE_NOOP("swatchcraft::ReadabilityWindow", "Role")), Tr(Contrast),
                                    Tr(LevelHeading)});
  table->verticalHeader()->hide();
  LeaveByTab(table);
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
  fixWidth(RatioColumn, {Tr(Contrast), RatioText(21)});
  fixWidth(LevelColumn, {Tr(LevelHeading), Text(MessageId::Fails), QStringLiteral("AAA")});
  table->setColumnWidth(LevelColumn, table->columnWidth(LevelColumn) + 16 + 4);  // the mark beside "fails"
  const QString levels = Tr(QT_TRANSLATE_NOOP(
      "swatchcraft::ReadabilityWindow",
      "AAA asks 7:1 of text, AA 4.5:1; lines, arrows and the highlight need 3:1 and are rated AA at most, "
      "as WCAG 2.x sets non-text contrast at AA only. AAA for all seven pairs "
      "at once cannot be done: the text would need 7:1 on the menu and on the highlight while the "
      "highlight stands 3:1 from the menu, and 7 × 3 = 21 is the largest ratio there is."));
  table->horizontalHeaderItem(LevelColumn)->setToolTip(levels);
  table->horizontalHeaderItem(LevelColumn)->setData(Qt::AccessibleDescriptionRole, levels);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return table;
}

// "FF", or "the title gradient" in the user's language.
QString BackgroundText(const ScreenPair& pair) { return MessageText(BackgroundName(pair)); }

// What the pair is: its role on the built-in picture, else where it is drawn.
QString RoleText(const ScreenPair& pair) {
  if (pair.Role) return MessageText(*pair.Role);
  return MessageText(PairName(pair));
}

QImage Fitted(const QImage& image, QSize room) {
  // Whole pixels kept sharp; a larger picture is shown smaller to fit.
  if (image.width() <= room.width() && image.height() <= room.height()) return image;
  return image.scaled(room, Qt::KeepAspectRatio, Qt::FastTransformation);
}

}  // namespace

ReadabilityWindow::ReadabilityWindow(PaletteDocument& document, const ScreenPicture& screen,
                                     std::vector<ScreenPair> pairs, QWidget* parent, const QList<QAction*>& shared)
    : QWidget(parent, Qt::Window), document_(document), screen_(&screen), pairs_(std::move(pairs)) {
  setObjectName(QStringLiteral("readabilityWindow"));
  setWindowTitle(tr("Readability"));

  visionChoice_ = new QComboBox(this);
  visionChoice_->setObjectName(QStringLiteral("visionChoice"));
  for (const Vision v : Visions) visionChoice_->addItem(Text(VisionTitle(v)));
  auto* visionLabel = new QLabel(tr("Vision"), this);
  visionLabel->setBuddy(visionChoice_);

  pairTable_ = MakePairTable(this);
  // A click, or Enter on the current row from the keyboard.
  const auto pick = [this](int row, int) {
    if (row >= 0 && row < static_cast<int>(pairs_.size()))
      emit entryPicked(pairs_[static_cast<std::size_t>(row)].Foreground);
  };
  connect(pairTable_, &QTableWidget::cellClicked, this, pick);
  connect(pairTable_, &QTableWidget::cellActivated, this, pick);

  screenPreview_ = new QLabel(this);
  screenPreview_->setObjectName(QStringLiteral("screenPreview"));
  screenPreview_->setFixedSize(176, 220);
  visionChoice_->setAccessibleDescription(tr("The colour vision the table and the screen are seen with"));
  pairTable_->setAccessibleName(tr("Contrast of the screen's entry pairs"));
  pairTable_->setAccessibleDescription(tr("Choosing a row makes its foreground entry current on the grid"));
  screenPreview_->setAccessibleName(tr("Phone screen as this vision sees it"));

  makeLegibleButton_ = new QPushButton(tr("Make legible…"), this);
  makeLegibleButton_->setObjectName(QStringLiteral("makeLegibleButton"));
  connect(makeLegibleButton_, &QPushButton::clicked, this, [this] {
    // Modal to this window and the main one: the slot it proposes for stays as it is meanwhile.
    makeLegibleDialog_ = new MakeLegibleDialog(document_, pairs_, this);
    makeLegibleDialog_->setAttribute(Qt::WA_DeleteOnClose);
    makeLegibleDialog_->open();
  });

  auto* choiceRow = new QHBoxLayout;
  choiceRow->addWidget(visionLabel);
  choiceRow->addWidget(visionChoice_);
  choiceRow->addStretch();
  choiceRow->addWidget(makeLegibleButton_);
  auto* body = new QHBoxLayout;
  body->addWidget(pairTable_, 1);
  body->addWidget(screenPreview_, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // the window is as large as its table and picture
  layout->addLayout(choiceRow);
  layout->addLayout(body);

  connect(visionChoice_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
  CloseByKeys(this, shared);
  GiveAccessKeys(this);
  connect(&document_, &PaletteDocument::changed, this, [this] { refresh(); });
}

Vision ReadabilityWindow::chosenVision() const {
  return Visions[static_cast<std::size_t>(std::max(0, visionChoice_->currentIndex()))];
}

void ReadabilityWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
}

void ReadabilityWindow::refresh() {
  if (!isVisible()) return;
  const Palette& slot = document_.activePalette();
  const Shown now{slot, !document_.workspace().LastDllPath.empty(), chosenVision(), screensSet_};
  // A selection drag repaints the grid at every cell; nothing here changes then.
  if (shown_ == now) return;
  shown_ = now;
  fillTable(slot, now.Seen);
  fillPreview(slot, now.Recoloured, now.Seen);
}

void ReadabilityWindow::setScreens(const ScreenPicture& screen, std::vector<ScreenPair> pairs) {
  screen_ = &screen;
  pairs_ = std::move(pairs);
  ++screensSet_;
  refresh();
}

void ReadabilityWindow::fillTable(const Palette& slot, Vision vision) {
  const auto results = CheckReadability(slot, pairs_, vision);
  pairTable_->setRowCount(static_cast<int>(results.size()));
  for (int row = 0; row < static_cast<int>(results.size()); ++row) {
    const PairResult& r = results[static_cast<std::size_t>(row)];
    pairTable_->setItem(row, ForegroundColumn, SwatchCell(r.Pair.Foreground, r.ForegroundSeen));
    if (r.Pair.OnFixed()) {
      QTableWidgetItem* fixed = Cell(BackgroundText(r.Pair));
      fixed->setIcon(SwatchIcon(r.BackgroundSeen));
      const QString said =
          Tr(QT_TRANSLATE_NOOP("swatchcraft::ReadabilityWindow", "A fixed background: its worse end, %1, counts"))
              .arg(SixHexText(r.BackgroundSeen));
      fixed->setToolTip(said);
      fixed->setData(Qt::AccessibleDescriptionRole, said);
      pairTable_->setItem(row, BackgroundColumn, fixed);
    } else {
      pairTable_->setItem(row, BackgroundColumn, SwatchCell(r.Pair.Background, r.BackgroundSeen));
    }
    pairTable_->setItem(row, RoleColumn, Cell(CellText(RoleText(r.Pair))));
    QTableWidgetItem* ratio = Cell(RatioText(r.Ratio));
    ratio->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pairTable_->setItem(row, RatioColumn, ratio);
    pairTable_->setItem(row, LevelColumn, LevelCell(r));
  }
  // Every column in view, and every row up to RowsInView; more scroll.
  const int frame = 2 * pairTable_->frameWidth();
  const int rows = static_cast<int>(results.size());
  const int shownRows = std::min(rows, RowsInView);
  const int rowsHeight = rows == 0 ? 0 : pairTable_->verticalHeader()->length() * shownRows / rows;
  pairTable_->setVerticalScrollBarPolicy(rows > RowsInView ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  const int scrollBar = rows > RowsInView ? pairTable_->verticalScrollBar()->sizeHint().width() : 0;
  pairTable_->setFixedSize(pairTable_->horizontalHeader()->length() + frame + scrollBar,
                           pairTable_->horizontalHeader()->height() + rowsHeight + frame);
}

void ReadabilityWindow::fillPreview(const Palette& slot, bool recoloured, Vision vision) {
  const RgbImage seen = SimulateVision(recoloured ? RenderScreen(*screen_, slot) : ScreenOwnColours(*screen_), vision);
  screenPreview_->setPixmap(QPixmap::fromImage(Fitted(ToQImage(seen), screenPreview_->size())));
}

}  // namespace swatchcraft
