#include "app/make_legible_dialog.h"

#include "app/main_window.h"
#include "readability/contrast.h"

#include <QCheckBox>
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

QString Hex2(int value) { return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); }

QString HexColour(PaletteEntry e) {
  return Hex2(static_cast<int>(e)) + Hex2(static_cast<int>(e >> 8)) + Hex2(static_cast<int>(e >> 16));
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString PairName(const ReadabilityPair& pair) { return Hex2(pair.Foreground) + QStringLiteral(" on ") + Hex2(pair.Background); }

QIcon Swatch(PaletteEntry colour) {
  QPixmap pixmap(28, 16);
  pixmap.fill(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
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

MakeLegibleDialog::MakeLegibleDialog(MainWindow& form, QWidget* parent) : QDialog(parent), form_(form) {
  setObjectName(QStringLiteral("MakeLegibleDialog"));
  setWindowTitle(QStringLiteral("Make legible"));

  LevelChoice = new QComboBox(this);
  LevelChoice->setObjectName(QStringLiteral("LevelChoice"));
  LevelChoice->addItems({QStringLiteral("AA"), QStringLiteral("AAA")});
  auto* levelLabel = new QLabel(QStringLiteral("Level"), this);
  levelLabel->setBuddy(LevelChoice);

  auto* visions = new QGroupBox(QStringLiteral("Visions"), this);
  auto* visionLayout = new QVBoxLayout(visions);
  for (std::size_t v = 0; v < Visions.size(); ++v) {
    VisionBoxes[v] = Box(Text(VisionTitle(Visions[v])), QStringLiteral("Vision_") + Text(VisionKey(Visions[v])), true, visions);
    visionLayout->addWidget(VisionBoxes[v]);
  }
  auto* pairs = new QGroupBox(QStringLiteral("Pairs that count"), this);
  auto* pairLayout = new QVBoxLayout(pairs);
  for (std::size_t p = 0; p < ReadabilityPairs.size(); ++p) {
    PairBoxes[p] = Box(PairName(ReadabilityPairs[p]) + QStringLiteral("  ") + Text(ReadabilityPairs[p].Role),
                       QStringLiteral("Pair_%1").arg(p + 1), true, pairs);
    pairLayout->addWidget(PairBoxes[p]);
  }
  auto* entries = new QGroupBox(QStringLiteral("Entries that may change"), this);
  auto* entryLayout = new QVBoxLayout(entries);
  for (std::size_t r = 0; r < RoleEntries.size(); ++r) {
    const int entry = RoleEntries[r];
    const bool preset = std::find(DefaultChangeable.begin(), DefaultChangeable.end(), entry) != DefaultChangeable.end();
    EntryBoxes[r] = Box(Hex2(entry), QStringLiteral("Entry_") + Hex2(entry), preset, entries);
    entryLayout->addWidget(EntryBoxes[r]);
  }

  PartialBox = Box(QStringLiteral("When it cannot be done, the best partial result"), QStringLiteral("PartialBox"), false, this);

  Summary = new QLabel(this);
  Summary->setObjectName(QStringLiteral("Summary"));
  Summary->setWordWrap(true);
  Summary->setMinimumWidth(420);
  ChangeTable = MakeTable(QStringLiteral("ChangeTable"), this);
  ChangeTable->setColumnCount(4);
  ChangeTable->setHorizontalHeaderLabels({QStringLiteral("Entry"), QStringLiteral("Old"), QStringLiteral("New"), QStringLiteral("ΔE")});
  ResultTable = MakeTable(QStringLiteral("ResultTable"), this);

  auto* buttons = new QDialogButtonBox(this);
  ApplyButton = buttons->addButton(QStringLiteral("Apply"), QDialogButtonBox::AcceptRole);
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
  base_ = form_.workspace().Palettes[static_cast<std::size_t>(form_.activeSlot() - 1)];
  proposal_ = MakeLegible(base_, request_);

  QString summary;
  if (request_.SeenWith.empty()) {
    summary = QStringLiteral("Choose at least one vision.");
  } else if (proposal_.Solved && proposal_.Changes.empty()) {
    summary = QStringLiteral("Every counted pair passes already: nothing to change.");
  } else if (proposal_.Solved) {
    summary = QStringLiteral("Changing %1 %2 makes every counted pair pass for every chosen vision.")
                  .arg(proposal_.Changes.size())
                  .arg(proposal_.Changes.size() == 1 ? QStringLiteral("entry") : QStringLiteral("entries"));
  } else {
    summary = request_.Partial ? QStringLiteral("This cannot be done. The best partial result makes %1 of the %2 counted"
                                                " pairs pass for every chosen vision.")
                                     .arg(proposal_.PairsPassing)
                                     .arg(proposal_.PairsCounted)
                               : QStringLiteral("This cannot be done; nothing would change.");
    // The text on the menu and on the highlight at 7:1 while the highlight stands 3:1 from the
    // menu needs 21:1, black against white, with a grey no 8-bit colour is.
    if (request_.AtLevel == Level::AAA && request_.Counted[0] && request_.Counted[1] && request_.Counted[6])
      summary += QStringLiteral(" AAA with the text on the menu, the text on the highlighted item and the highlight all"
                                " counted can never pass: 7 × 3 = 21, the largest ratio there is. Choose the pairs that"
                                " count, for example only the text on the menu and on the bar.");
    for (const BlockedPair& b : proposal_.Blocked)
      summary += QStringLiteral("\n%1 cannot pass while the others do: at best %2, %3 needed.")
                     .arg(PairName(ReadabilityPairs[static_cast<std::size_t>(b.Pair)]),
                          QString::fromStdString(FormatRatio(b.BestRatio)), QString::number(b.Required));
  }
  Summary->setText(summary);

  ChangeTable->setRowCount(static_cast<int>(proposal_.Changes.size()));
  for (int row = 0; row < ChangeTable->rowCount(); ++row) {
    const EntryChange& c = proposal_.Changes[static_cast<std::size_t>(row)];
    ChangeTable->setItem(row, 0, Cell(Hex2(c.Entry)));
    QTableWidgetItem* from = Cell(HexColour(c.From));
    from->setIcon(Swatch(c.From));
    ChangeTable->setItem(row, 1, from);
    QTableWidgetItem* to = Cell(HexColour(c.To));
    to->setIcon(Swatch(c.To));
    ChangeTable->setItem(row, 2, to);
    ChangeTable->setItem(row, 3, Cell(QString::number(c.DeltaE, 'f', 4)));
  }

  // The pairs after the change, one column per chosen vision: the ratio, and pass or fail at the level.
  QStringList headers{QStringLiteral("Pair"), QStringLiteral("Role")};
  for (const Vision v : request_.SeenWith) headers << Text(VisionTitle(v));
  ResultTable->setColumnCount(static_cast<int>(headers.size()));
  ResultTable->setHorizontalHeaderLabels(headers);
  ResultTable->setRowCount(static_cast<int>(ReadabilityPairs.size()));
  for (std::size_t k = 0; k < request_.SeenWith.size(); ++k) {
    const auto results = CheckReadability(proposal_.Slot, request_.SeenWith[k]);
    for (int row = 0; row < static_cast<int>(results.size()); ++row) {
      const PairResult& r = results[static_cast<std::size_t>(row)];
      ResultTable->setItem(row, static_cast<int>(k) + 2,
                           Cell(QString::fromStdString(FormatRatio(r.Ratio)) +
                                (r.Passes(request_.AtLevel) ? QStringLiteral(" pass") : QStringLiteral(" fail"))));
    }
  }
  for (int row = 0; row < static_cast<int>(ReadabilityPairs.size()); ++row) {
    const ReadabilityPair& pair = ReadabilityPairs[static_cast<std::size_t>(row)];
    ResultTable->setItem(row, 0, Cell(PairName(pair)));
    ResultTable->setItem(row, 1, Cell(Text(pair.Role) + (request_.Counted[static_cast<std::size_t>(row)] ? QString()
                                                                                                         : QStringLiteral(" (not counted)"))));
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
  if (form_.workspace().Palettes[static_cast<std::size_t>(form_.activeSlot() - 1)] != base_) {
    Refresh();
    return;
  }
  if (Applicable()) form_.replaceActiveSlot(QStringLiteral("Make legible"), proposal_.Slot);
  accept();
}

}  // namespace swatchcraft
