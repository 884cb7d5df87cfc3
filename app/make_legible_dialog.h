#pragma once
// "Make legible": the smallest lightness change of the active slot's role entries that makes
// every counted screen pair pass at a level for the chosen visions. Shows each changed entry (old
// and new swatch, hexadecimal value, OKLab distance) and the pair table after the change under
// each vision; the level, the visions, the pairs that count and the entries allowed to change are
// choices, and the proposal follows each at once. When it cannot be done, the best partial result
// is offered only when asked for. Apply makes it one undo step on the slot.

#include "legibility/make_legible.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace swatchcraft {

class MainWindow;

class MakeLegibleDialog final : public QDialog {
  Q_OBJECT

 public:
  MakeLegibleDialog(MainWindow& form, QWidget* parent);

  // The proposal for the active slot as it stands, with the choices as they are.
  void Refresh();
  const LegibilityProposal& Proposal() const { return proposal_; }

  QComboBox* LevelChoice = nullptr;
  std::array<QCheckBox*, 5> VisionBoxes{};  // in Visions order
  std::array<QCheckBox*, 7> PairBoxes{};    // in ReadabilityPairs order
  std::array<QCheckBox*, 7> EntryBoxes{};   // in RoleEntries order
  QCheckBox* PartialBox = nullptr;          // when it cannot be done: the best partial result
  QLabel* Summary = nullptr;
  QTableWidget* ChangeTable = nullptr;  // entry, old, new, dE
  QTableWidget* ResultTable = nullptr;  // pair, role, then one column per chosen vision
  QPushButton* ApplyButton = nullptr;
  QPushButton* CancelButton = nullptr;

 private:
  void ApplyProposal();
  bool Applicable() const;
  LegibilityRequest Request() const;

  MainWindow& form_;
  Palette base_{};  // the slot the proposal was made for
  LegibilityProposal proposal_;
  LegibilityRequest request_;
};

}  // namespace swatchcraft
