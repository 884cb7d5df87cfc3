#pragma once
// What every secondary window does for the keyboard: tables that Tab leaves (the arrows move
// inside them) with their current row in sight, Esc and Ctrl+W to close, and the main window's
// commands whose keys make sense there.

#include <QList>

class QAction;
class QTableWidget;
class QWidget;

namespace swatchcraft {

// Tab and Shift+Tab go on to the next control; the arrows move the current cell. When the
// table takes the focus without a current cell, its first row becomes current, so the user
// sees where the focus went.
void LeaveByTab(QTableWidget* table);

// Esc and Ctrl+W close `window` (in a dialog Ctrl+W does what Esc does there), and `shared` (undo, redo, the Keys
// window) work there by their keys as in the main window.
void CloseByKeys(QWidget* window, const QList<QAction*>& shared = {});

// Gives every button, group box and label of a control in `window` an access key (Alt+letter)
// no other one there has, in the language shown: a key the text marks with "&" is kept unless
// an earlier control took it; the others take, in Tab order, the first free letter or digit that
// starts a word, else any free one. Call it when the texts are set.
void GiveAccessKeys(QWidget* window);

// The text's access key in lower case, or a null character when it has none.
QChar AccessKeyOf(const QString& text);

}  // namespace swatchcraft
