// The key names the window shows come from Qt (QKeySequence::toString with NativeText), in
// Qt's context "QShortcut". Our translations hold those we show, so that each language names a
// key one way, as its desktop does ("Ctrl+Mayús+S", "Eingabe"), where Qt's own translation
// differs; ours are looked up before Qt's. This list keeps them in the .ts files.

#include <QtGlobal>

namespace swatchcraft {

[[maybe_unused]] static const char* const KeyNames[] = {
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),   QT_TRANSLATE_NOOP("QShortcut", "Shift"),
    QT_TRANSLATE_NOOP("QShortcut", "Alt"),    QT_TRANSLATE_NOOP("QShortcut", "Enter"),
    QT_TRANSLATE_NOOP("QShortcut", "Return"), QT_TRANSLATE_NOOP("QShortcut", "Esc"),
    QT_TRANSLATE_NOOP("QShortcut", "Menu"),   QT_TRANSLATE_NOOP("QShortcut", "Tab"),
    QT_TRANSLATE_NOOP("QShortcut", "Home"),   QT_TRANSLATE_NOOP("QShortcut", "End"),
    QT_TRANSLATE_NOOP("QShortcut", "PgUp"),   QT_TRANSLATE_NOOP("QShortcut", "PgDown"),
};

}  // namespace swatchcraft
