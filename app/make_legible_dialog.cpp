#include "app/make_legible_dialog.h"

#include "app/core_texts.h"
#include "app/entry_colour.h"
#include "app/palette_document.h"
#include "readability/contrast.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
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

QString Text(std::string_view text) { return CoreText(text); }

QString Tr(const char* text) { return QCoreApplication::translate("swatchcraft::MakeLegibleDialog", text); }

QString PairName(const ReadabilityPair& pair) {
  return Tr(QT_TRANSLATE_NOOP("swatchcraft::MakeLegibleDialog", "%1 on %2")).arg(TwoHexText(pair.Foreground), TwoHexText(pair.Background));
}

QIcon Swatch(PaletteEntry colour) {
  QPixmap pixmap(28, 16);
  pixmap.fill(ColourOf(colour));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  return QIcon(pixmap);
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

QTableWidget* MakeTable(const QString& name, QWidget* parent) {
  auto* table = new QTableWidget(parent);
  table->setObjectName(name);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setIconSize(QSize(28, 16));
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return table;
}

// Every row and column in view, no scrolling: the dialog grows with the table.
void FitToContents(QTableWidget* table) {
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  const int frame = 2 * table->frameWidth();
  table->setFixedSize(table->horizontalHeader()->length() + frame,
                      table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length() + frame);
}

QCheckBox* Box(const QString& text, const QString& name, bool checked, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

}  // namespace

MakeLegibleDialog::MakeLegibleDialog(PaletteDocument& document, QWidget* parent) : QDialog(parent), document_(document) {
  setObjectName(QStringLiteral("makeLegibleDialog"));
  setWindowTitle(tr("Make legible"));

  LevelChoice = new QComboBox(this);
  LevelChoice->setObjectName(QStringLiteral("LevelChoice"));
  LevelChoice->addItems({QStringLiteral("AA"), QStringLiteral("AAA")});
  auto* levelLabel = new QLabel(tr("Level"), this);
  levelLabel->setBuddy(LevelChoice);

  auto* visions = new QGroupBox(tr("Visions"), this);
  auto* visionLayout = new QVBoxLayout(visions);
  for (std::size_t v = 0; v < Visions.size(); ++v) {
    VisionBoxes[v] = Box(Text(VisionTitle(Visions[v])), QStringLiteral("Vision_") + QString::fromUtf8(VisionKey(Visions[v]).data(), static_cast<qsizetype>(VisionKey(Visions[v]).size())), true, visions);
    visionLayout->addWidget(VisionBoxes[v]);
  }
  auto* pairs = new QGroupBox(tr("Pairs that count"), this);
  auto* pairLayout = new QVBoxLayout(pairs);
  for (std::size_t p = 0; p < ReadabilityPairs.size(); ++p) {
    PairBoxes[p] = Box(PairName(ReadabilityPairs[p]) + QStringLiteral("  ") + Text(ReadabilityPairs[p].Role),
                       QStringLiteral("Pair_%1").arg(p + 1), true, pairs);
    pairLayout->addWidget(PairBoxes[p]);
  }
  auto* entries = new QGroupBox(tr("Entries that may change"), this);
  auto* entryLayout = new QVBoxLayout(entries);
  for (std::size_t r = 0; r < RoleEntries.size(); ++r) {
    const int entry = RoleEntries[r];
    const bool preset = std::find(DefaultChangeable.begin(), DefaultChangeable.end(), entry) != DefaultChangeable.end();
    EntryBoxes[r] = Box(TwoHexText(entry), QStringLiteral("Entry_") + TwoHexText(entry), preset, entries);
    entryLayout->addWidget(EntryBoxes[r]);
  }

  PartialBox = Box(tr("When it cannot be done, the best partial result"), QStringLiteral("PartialBox"), false, this);

  Summary = new QLabel(this);
  Summary->setObjectName(QStringLiteral("Summary"));
  Summary->setWordWrap(true);
  Summary->setMinimumWidth(420);
  ChangeTable = MakeTable(QStringLiteral("ChangeTable"), this);
  ChangeTable->setColumnCount(4);
  ChangeTable->setHorizontalHeaderLabels({tr("Entry"), tr("Old"), tr("New"), QStringLiteral("ΔE")});
  ResultTable = MakeTable(QStringLiteral("ResultTable"), this);
  ChangeTable->setAccessibleName(tr("Entries the change makes"));
  ResultTable->setAccessibleName(tr("Pairs after the change"));

  auto* buttons = new QDialogButtonBox(this);
  ApplyButton = buttons->addButton(tr("Apply"), QDialogButtonBox::AcceptRole);
  ApplyButton->setObjectName(QStringLiteral("ApplyButton"));
  CancelButton = buttons->addButton(QDialogButtonBox::Cancel);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyProposal(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  auto* levelRow = new QHBoxLayout;
  levelRow->addWidget(levelLabel);
  levelRow->addWidget(LevelChoice);
  levelRow->addStretch();
  auto* choices = new QHBoxLayout;
  choices->addWidget(visions);
  choices->addWidget(pairs);
  choices->addWidget(entries);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(levelRow);
  layout->addLayout(choices);
  layout->addWidget(PartialBox);
  layout->addWidget(Summary);
  layout->addWidget(ChangeTable);
  layout->addWidget(ResultTable);
  layout->addWidget(buttons);

  connect(LevelChoice, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  for (auto* box : VisionBoxes) connect(box, &QCheckBox::toggled, this, [this] { Refresh(); });
  for (auto* box : PairBoxes) connect(box, &QCheckBox::toggled, this, [this] { Refresh(); });
  for (auto* box : EntryBoxes) connect(box, &QCheckBox::toggled, this, [this] { Refresh(); });
  connect(PartialBox, &QCheckBox::toggled, this, [this] { Refresh(); });
  Refresh();
}

LegibilityRequest MakeLegibleDialog::Request() const {
  LegibilityRequest request;
  request.AtLevel = LevelChoice->currentIndex() == 1 ? Level::AAA : Level::AA;
  request.SeenWith.clear();
  for (std::size_t v = 0; v < Visions.size(); ++v)
    if (VisionBoxes[v]->isChecked()) request.SeenWith.push_back(Visions[v]);
  for (std::size_t p = 0; p < ReadabilityPairs.size(); ++p) request.Counted[p] = PairBoxes[p]->isChecked();
  request.Changeable.clear();
  for (std::size_t r = 0; r < RoleEntries.size(); ++r)
    if (EntryBoxes[r]->isChecked()) request.Changeable.push_back(RoleEntries[r]);
  request.Partial = PartialBox->isChecked();
  return request;
}

void MakeLegibleDialog::Refresh() {
  request_ = Request();
  base_ = document_.activePalette();
  proposal_ = MakeLegible(base_, request_);

  QString summary;
  if (request_.SeenWith.empty()) {
    summary = tr("Choose at least one vision.");
  } else if (proposal_.Solved && proposal_.Changes.empty()) {
    summary = tr("Every counted pair passes already: nothing to change.");
  } else if (proposal_.Solved) {
    summary = proposal_.Changes.size() == 1
                  ? tr("Changing 1 entry makes every counted pair pass for every chosen vision.")
                  : tr("Changing %1 entries makes every counted pair pass for every chosen vision.").arg(proposal_.Changes.size());
  } else {
    summary = request_.Partial ? tr("This cannot be done. The best partial result makes %1 of the %2 counted"
                                    " pairs pass for every chosen vision.")
                                     .arg(proposal_.PairsPassing)
                                     .arg(proposal_.PairsCounted)
                               : tr("This cannot be done; nothing would change.");
    // The text on the menu and on the highlight at 7:1 while the highlight stands 3:1 from the
    // menu needs 21:1, black against white, with a grey no 8-bit colour is.
    if (request_.AtLevel == Level::AAA && request_.Counted[0] && request_.Counted[1] && request_.Counted[6])
      summary += QLatin1Char(' ') + tr("AAA with the text on the menu, the text on the highlighted item and the highlight all"
                                       " counted can never pass: 7 × 3 = 21, the largest ratio there is. Choose the pairs that"
                                       " count, for example only the text on the menu and on the bar.");
    for (const BlockedPair& b : proposal_.Blocked)
      summary += QLatin1Char('\n') + tr("%1 cannot pass while the others do: at best %2, %3 needed.")
                     .arg(PairName(ReadabilityPairs[static_cast<std::size_t>(b.Pair)]),
                          QString::fromStdString(FormatRatio(b.BestRatio)), QString::number(b.Required));
  }
  Summary->setText(summary);

  ChangeTable->setRowCount(static_cast<int>(proposal_.Changes.size()));
  for (int row = 0; row < ChangeTable->rowCount(); ++row) {
    const EntryChange& c = proposal_.Changes[static_cast<std::size_t>(row)];
    ChangeTable->setItem(row, 0, Cell(TwoHexText(c.Entry)));
    QTableWidgetItem* from = Cell(SixHexText(c.From));
    from->setIcon(Swatch(c.From));
    ChangeTable->setItem(row, 1, from);
    QTableWidgetItem* to = Cell(SixHexText(c.To));
    to->setIcon(Swatch(c.To));
    ChangeTable->setItem(row, 2, to);
    ChangeTable->setItem(row, 3, Cell(QString::number(c.DeltaE, 'f', 4)));
  }

  // The pairs after the change, one column per chosen vision: the ratio, and pass or fail at the level.
  QStringList headers{tr("Pair"), tr("Role")};
  for (const Vision v : request_.SeenWith) headers << Text(VisionTitle(v));
  ResultTable->setColumnCount(static_cast<int>(headers.size()));
  ResultTable->setHorizontalHeaderLabels(headers);
  ResultTable->setRowCount(static_cast<int>(ReadabilityPairs.size()));
  for (std::size_t k = 0; k < request_.SeenWith.size(); ++k) {
    const auto results = CheckReadability(proposal_.Slot, request_.SeenWith[k]);
    for (int row = 0; row < static_cast<int>(results.size()); ++row) {
      const PairResult& r = results[static_cast<std::size_t>(row)];
      ResultTable->setItem(row, static_cast<int>(k) + 2,
                           Cell((r.Passes(request_.AtLevel) ? tr("%1 pass") : tr("%1 fail")).arg(QString::fromStdString(FormatRatio(r.Ratio)))));
    }
  }
  for (int row = 0; row < static_cast<int>(ReadabilityPairs.size()); ++row) {
    const ReadabilityPair& pair = ReadabilityPairs[static_cast<std::size_t>(row)];
    ResultTable->setItem(row, 0, Cell(PairName(pair)));
    ResultTable->setItem(row, 1, Cell(request_.Counted[static_cast<std::size_t>(row)] ? Text(pair.Role)
                                                                                     : tr("%1 (not counted)").arg(Text(pair.Role))));
  }
  FitToContents(ChangeTable);
  FitToContents(ResultTable);
  ApplyButton->setEnabled(Applicable());
  adjustSize();  // as large as its choices, the summary and the tables
}

bool MakeLegibleDialog::Applicable() const {
  return !request_.SeenWith.empty() && !proposal_.Changes.empty() && (proposal_.Solved || request_.Partial);
}

void MakeLegibleDialog::ApplyProposal() {
  // The slot changed since the proposal was made: show the new one rather than apply an old one.
  if (document_.activePalette() != base_) {
    Refresh();
    return;
  }
  if (Applicable()) document_.replaceActiveSlot(tr("Make legible"), proposal_.Slot);
  accept();
}

}  // namespace swatchcraft
