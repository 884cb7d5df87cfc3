#include "app/make_legible_dialog.h"

#include "app/core_texts.h"
#include "app/entry_colour.h"
#include "app/palette_document.h"
#include "app/icons.h"
#include "app/window_keys.h"
#include "app/window_texts.h"
#include "preview/roles.h"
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
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace swatchcraft {
namespace {

QString Text(MessageId id) { return MessageText(id); }

// Where the pair is drawn, role included: "D6 on FF text on the menu", "E0 on E1, screen calls.png".
QString PairText(const ScreenPair& pair) { return MessageText(PairName(pair)); }

// The pair alone: "D6 on FF", "D6 on the title gradient".
QString ShortPairText(const ScreenPair& pair) {
  return MessageText(
      Say(MessageId::PairOn, TwoHexDigits(static_cast<unsigned>(pair.Foreground)).Text(), BackgroundName(pair)));
}

// The pair and where it is drawn, without its role: "D6 on F4", "E0 on E1, screen calls.png".
QString PlaceText(const ScreenPair& pair) {
  ScreenPair placed = pair;
  placed.Role.reset();
  return MessageText(PairName(placed));
}

// What the pair is, where the pair alone does not say: its role, or the screen it is drawn on.
QString WhereText(const ScreenPair& pair) {
  if (pair.Role) return Text(*pair.Role);
  return pair.Screen.empty() ? QString() : QString::fromStdString(pair.Screen);
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

QTableWidget* MakeTable(const QString& name, QWidget* parent) {
  auto* table = new QTableWidget(parent);
  table->setObjectName(name);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LeaveByTab(table);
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

// "visionProtan" for the vision whose key is "protan".
QString VisionBoxName(Vision vision) {
  QString key = QString::fromUtf8(VisionKey(vision).data(), static_cast<qsizetype>(VisionKey(vision).size()));
  key[0] = key[0].toUpper();
  return QStringLiteral("vision") + key;
}

QCheckBox* Box(const QString& text, const QString& name, bool checked, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

}  // namespace

MakeLegibleDialog::MakeLegibleDialog(PaletteDocument& document, std::vector<ScreenPair> screenPairs, QWidget* parent)
    : QDialog(parent), document_(document), pairs_(std::move(screenPairs)), entries_(PairEntries(pairs_)) {
  setObjectName(QStringLiteral("makeLegibleDialog"));
  setWindowTitle(tr("Make legible"));

  levelChoice_ = new QComboBox(this);
  levelChoice_->setObjectName(QStringLiteral("levelChoice"));
  levelChoice_->addItems({QStringLiteral("AA"), QStringLiteral("AAA")});
  auto* levelLabel = new QLabel(tr("Level"), this);
  levelLabel->setBuddy(levelChoice_);

  auto* visions = new QGroupBox(tr("Visions"), this);
  auto* visionLayout = new QVBoxLayout(visions);
  for (std::size_t v = 0; v < Visions.size(); ++v) {
    visionBoxes_[v] = Box(Text(VisionTitle(Visions[v])), VisionBoxName(Visions[v]), true, visions);
    visionLayout->addWidget(visionBoxes_[v]);
  }
  auto* pairs = new QGroupBox(tr("Pairs that count"), this);
  auto* pairLayout = new QVBoxLayout(pairs);
  for (std::size_t p = 0; p < pairs_.size(); ++p) {
    pairBoxes_.push_back(Box(PairText(pairs_[p]), QStringLiteral("pair%1").arg(p + 1), true, pairs));
    pairLayout->addWidget(pairBoxes_.back());
  }
  auto* entries = new QGroupBox(tr("Entries that may change"), this);
  auto* entryLayout = new QVBoxLayout(entries);
  const std::vector<int> preset = ChangeableByDefault(pairs_);
  for (const int entry : entries_) {
    const bool checked = std::find(preset.begin(), preset.end(), entry) != preset.end();
    const auto role = RoleName(entry);
    entryBoxes_.push_back(Box(role ? TwoHexText(entry) + QStringLiteral("  ") + Text(*role) : TwoHexText(entry),
                              QStringLiteral("entry") + TwoHexText(entry), checked, entries));
    entryLayout->addWidget(entryBoxes_.back());
  }

  partialBox_ = Box(tr("When it cannot be done, the best partial result"), QStringLiteral("partialBox"), false, this);

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("summary"));
  summary_->setWordWrap(true);
  summary_->setMinimumWidth(420);
  changeTable_ = MakeTable(QStringLiteral("changeTable"), this);
  changeTable_->setColumnCount(4);
  changeTable_->setHorizontalHeaderLabels({tr("Entry"), tr("Old"), tr("New"), QStringLiteral("ΔE")});
  resultTable_ = MakeTable(QStringLiteral("resultTable"), this);
  changeTable_->setAccessibleName(tr("Entries the change makes"));
  resultTable_->setAccessibleName(tr("Pairs after the change"));

  auto* buttons = new QDialogButtonBox(this);
  applyButton_ = buttons->addButton(tr("Apply"), QDialogButtonBox::AcceptRole);
  applyButton_->setObjectName(QStringLiteral("applyButton"));
  cancelButton_ = buttons->addButton(QDialogButtonBox::Cancel);
  cancelButton_->setObjectName(QStringLiteral("cancelButton"));
  connect(applyButton_, &QPushButton::clicked, this, [this] { applyProposal(); });
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  auto* levelRow = new QHBoxLayout;
  levelRow->addWidget(levelLabel);
  levelRow->addWidget(levelChoice_);
  levelRow->addStretch();
  auto* choices = new QHBoxLayout;
  choices->addWidget(visions);
  choices->addWidget(pairs);
  choices->addWidget(entries);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(levelRow);
  layout->addLayout(choices);
  layout->addWidget(partialBox_);
  layout->addWidget(summary_);
  layout->addWidget(changeTable_);
  layout->addWidget(resultTable_);
  layout->addWidget(buttons);

  CloseByKeys(this);
  connect(levelChoice_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
  for (auto* box : visionBoxes_) connect(box, &QCheckBox::toggled, this, [this] { refresh(); });
  for (QCheckBox* box : pairBoxes_) connect(box, &QCheckBox::toggled, this, [this] { refresh(); });
  for (QCheckBox* box : entryBoxes_) connect(box, &QCheckBox::toggled, this, [this] { refresh(); });
  connect(partialBox_, &QCheckBox::toggled, this, [this] { refresh(); });
  refresh();
  GiveAccessKeys(this);
}

LegibilityRequest MakeLegibleDialog::request() const {
  LegibilityRequest chosen;
  chosen.AtLevel = levelChoice_->currentIndex() == 1 ? Level::AAA : Level::AA;
  chosen.SeenWith.clear();
  for (std::size_t v = 0; v < Visions.size(); ++v)
    if (visionBoxes_[v]->isChecked()) chosen.SeenWith.push_back(Visions[v]);
  chosen.Pairs = pairs_;
  chosen.Counted.assign(pairs_.size(), true);
  for (std::size_t p = 0; p < pairs_.size(); ++p) chosen.Counted[p] = pairBoxes_[p]->isChecked();
  chosen.Changeable.clear();
  for (std::size_t r = 0; r < entries_.size(); ++r)
    if (entryBoxes_[r]->isChecked()) chosen.Changeable.push_back(entries_[r]);
  chosen.Partial = partialBox_->isChecked();
  return chosen;
}

void MakeLegibleDialog::refresh() {
  request_ = request();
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
                  : tr("Changing %1 entries makes every counted pair pass for every chosen vision.")
                        .arg(proposal_.Changes.size());
  } else {
    summary = request_.Partial ? tr("This cannot be done. The best partial result makes %1 of the %2 counted"
                                    " pairs pass for every chosen vision.")
                                     .arg(proposal_.PairsPassing)
                                     .arg(proposal_.PairsCounted)
                               : tr("This cannot be done; nothing would change.");
    if (NeverPassesTogether(request_))
      summary +=
          QLatin1Char(' ') + tr("AAA with the text on the menu, the text on the highlighted item and the highlight all"
                                " counted can never pass: 7 × 3 = 21, the largest ratio there is. Choose the pairs that"
                                " count, for example only the text on the menu and on the bar.");
    for (const BlockedPair& b : proposal_.Blocked)
      summary += QLatin1Char('\n') + tr("%1 cannot pass while the others do: at best %2, %3 needed.")
                                         .arg(PlaceText(pairs_[static_cast<std::size_t>(b.Pair)]),
                                              RatioText(b.BestRatio), QLocale().toString(b.Required));
  }
  summary_->setText(summary);
  // Each box says its entry's role and colour as the slot has it now, to a screen reader too.
  for (std::size_t r = 0; r < entries_.size(); ++r) {
    const QString said = EntrySeenText(entries_[r], base_[static_cast<std::size_t>(entries_[r])]);
    entryBoxes_[r]->setToolTip(said);
    entryBoxes_[r]->setAccessibleName(said);
  }

  changeTable_->setRowCount(static_cast<int>(proposal_.Changes.size()));
  for (int row = 0; row < changeTable_->rowCount(); ++row) {
    const EntryChange& c = proposal_.Changes[static_cast<std::size_t>(row)];
    changeTable_->setItem(row, 0, Cell(TwoHexText(c.Entry)));
    QTableWidgetItem* from = Cell(SixHexText(c.From));
    from->setIcon(SwatchIcon(c.From));
    changeTable_->setItem(row, 1, from);
    QTableWidgetItem* to = Cell(SixHexText(c.To));
    to->setIcon(SwatchIcon(c.To));
    changeTable_->setItem(row, 2, to);
    changeTable_->setItem(row, 3, Cell(QLocale().toString(c.DeltaE, 'f', 4)));
  }

  // The pairs after the change, one column per chosen vision: the ratio, and pass or fail at the level.
  QStringList headers{tr("Pair"), tr("Role")};
  for (const Vision v : request_.SeenWith) headers << Text(VisionTitle(v));
  resultTable_->setColumnCount(static_cast<int>(headers.size()));
  resultTable_->setHorizontalHeaderLabels(headers);
  resultTable_->setRowCount(static_cast<int>(pairs_.size()));
  for (std::size_t k = 0; k < request_.SeenWith.size(); ++k) {
    const auto results = CheckReadability(proposal_.Slot, pairs_, request_.SeenWith[k]);
    for (int row = 0; row < static_cast<int>(results.size()); ++row) {
      const PairResult& r = results[static_cast<std::size_t>(row)];
      resultTable_->setItem(row, static_cast<int>(k) + 2,
                            Cell((r.Passes(request_.AtLevel) ? tr("%1 pass") : tr("%1 fail")).arg(RatioText(r.Ratio))));
    }
  }
  for (int row = 0; row < static_cast<int>(pairs_.size()); ++row) {
    const ScreenPair& pair = pairs_[static_cast<std::size_t>(row)];
    resultTable_->setItem(row, 0, Cell(ShortPairText(pair)));
    resultTable_->setItem(
        row, 1,
        Cell(CellText(request_.Counts(static_cast<std::size_t>(row)) ? WhereText(pair)
                                                                     : tr("%1 (not counted)").arg(WhereText(pair)))));
  }
  FitToContents(changeTable_);
  FitToContents(resultTable_);
  applyButton_->setEnabled(applicable());
  adjustSize();  // as large as its choices, the summary and the tables
}

bool MakeLegibleDialog::applicable() const {
  return !request_.SeenWith.empty() && !proposal_.Changes.empty() && (proposal_.Solved || request_.Partial);
}

void MakeLegibleDialog::applyProposal() {
  // The slot changed since the proposal was made: show the new one rather than apply an old one.
  if (document_.activePalette() != base_) {
    refresh();
    return;
  }
  if (applicable()) document_.replaceActiveSlot(tr("Make legible"), proposal_.Slot);
  accept();
}

}  // namespace swatchcraft
