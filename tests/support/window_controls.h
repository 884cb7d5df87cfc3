#pragma once
// The window's controls as tests and benchmarks reach them: by objectName, the way a user's
// tool finds them. The windows keep their widgets to themselves.

#include <QObject>
#include <QToolButton>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace swatchcraft {

// The descendant of `parent` of type T named `name`; a missing one ends the program, naming it.
template <class T>
T* child(const QObject& parent, const char* name) {
  T* found = parent.findChild<T*>(QLatin1String(name));
  if (found == nullptr) {
    std::fprintf(stderr, "no %s named %s\n", T::staticMetaObject.className(), name);
    std::abort();
  }
  return found;
}

// Slot buttons 1 to 9 (index 0 is button 1).
inline std::array<QToolButton*, 9> SlotButtons(const QObject& window) {
  std::array<QToolButton*, 9> buttons{};
  for (std::size_t k = 0; k < buttons.size(); ++k)
    buttons[k] = child<QToolButton>(window, QStringLiteral("slotButton%1").arg(k + 1).toLatin1().constData());
  return buttons;
}

}  // namespace swatchcraft
