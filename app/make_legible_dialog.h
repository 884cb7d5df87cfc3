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
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace swatchcraft {

class PaletteDocument;

class MakeLegibleDialog final : public QDialog {
  Q_OBJECT

 public:
  // `pairs`: the pairs the chosen screens draw, in the readability table's order.
  MakeLegibleDialog(PaletteDocument& document, std::vector<ScreenPair> pairs, QWidget* parent);

  // The proposal for the active slot as it stands, with the choices as they are.
  void refresh();
  const LegibilityProposal& proposal() const { return proposal_; }

 private:
  void applyProposal();
  bool applicable() const;
  LegibilityRequest request() const;

  QComboBox* levelChoice_ = nullptr;
  std::array<QCheckBox*, 5> visionBoxes_{};  // in Visions order
  std::vector<QCheckBox*> pairBoxes_;        // in pairs_ order
  std::vector<QCheckBox*> entryBoxes_;       // in entries_ order
  QCheckBox* partialBox_ = nullptr;          // when it cannot be done: the best partial result
  QLabel* summary_ = nullptr;
  QTableWidget* changeTable_ = nullptr;  // entry, old, new, dE
  QTableWidget* resultTable_ = nullptr;  // pair, role, then one column per chosen vision
  QPushButton* applyButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;

  PaletteDocument& document_;
  std::vector<ScreenPair> pairs_;
  std::vector<int> entries_;  // the entries the pairs are made of
  Palette base_{};            // the slot the proposal was made for
  LegibilityProposal proposal_;
  LegibilityRequest request_;
};

}  // namespace swatchcraft
