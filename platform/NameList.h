#pragma once
// Control names written once. Each window's names header holds its names in one list, a macro
// that calls one of four entries per name, in the order of the window's all():
//   NAME(id)                              the control whose objectName is its C++ name;
//   NAME_AS(id, "value")                  the control whose objectName is spelt otherwise
//                                         (accents, parentheses): value is that objectName;
//   INDEXED(id, first, last)              the control array id(i) = "id(i)", i from first to last;
//   INDEXED_AS(id, "value", first, last)  the control array id(i) = "value(i)".
// For example:
//   #define QUINX_FRMTROPHEE_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME(Image3) NAME(etiWin)
// From that list alone,
//   QUINX_DECLARE_NAMES(QUINX_FRMTROPHEE_NAMES) in the header declares a `const QString` per name
//     and an inline function `QString id(int i)` per array;
//   QUINX_DEFINE_NAMES(QUINX_FRMTROPHEE_NAMES) in the .cpp defines the constants;
//   QUINX_ALL_NAMES(QUINX_FRMTROPHEE_NAMES) is the QStringList of every name, in the list's order.
// Names that all() does not list (the window's own name, a chart's series) are in a second list
// that is only declared and defined.
#include <QString>
#include <QStringList>

namespace quinx {

// Name of an element of a control array, "cmdNbre(3)".
inline QString idx(const char *base, int i) { return QString::fromUtf8(base) + '(' + QString::number(i) + ')'; }

// The names of a control array, from first to last.
inline QStringList indexedNames(QString (*name)(int), int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << name(i);
    return names;
}

} // namespace quinx

// The header's declarations.
#define QUINX_DECLARE_NAME(id) extern const QString id;
#define QUINX_DECLARE_NAME_AS(id, value) extern const QString id;
#define QUINX_DECLARE_INDEXED(id, first, last)                                                                         \
    inline QString id(int i) { return ::quinx::idx(#id, i); }
#define QUINX_DECLARE_INDEXED_AS(id, value, first, last)                                                               \
    inline QString id(int i) { return ::quinx::idx(value, i); }
#define QUINX_DECLARE_NAMES(LIST)                                                                                      \
    LIST(QUINX_DECLARE_NAME, QUINX_DECLARE_NAME_AS, QUINX_DECLARE_INDEXED, QUINX_DECLARE_INDEXED_AS)

// The .cpp's definitions (an array is a function of the header: nothing to define).
#define QUINX_DEFINE_NAME(id) const QString id = QStringLiteral(#id);
#define QUINX_DEFINE_NAME_AS(id, value) const QString id = QStringLiteral(value);
#define QUINX_DEFINE_INDEXED(id, first, last)
#define QUINX_DEFINE_INDEXED_AS(id, value, first, last)
#define QUINX_DEFINE_NAMES(LIST)                                                                                       \
    LIST(QUINX_DEFINE_NAME, QUINX_DEFINE_NAME_AS, QUINX_DEFINE_INDEXED, QUINX_DEFINE_INDEXED_AS)

// The list of every name, in order.
#define QUINX_ALL_NAME(id) << id
#define QUINX_ALL_NAME_AS(id, value) << id
#define QUINX_ALL_INDEXED(id, first, last) << ::quinx::indexedNames(id, first, last)
#define QUINX_ALL_INDEXED_AS(id, value, first, last) << ::quinx::indexedNames(id, first, last)
#define QUINX_ALL_NAMES(LIST)                                                                                          \
    (QStringList() LIST(QUINX_ALL_NAME, QUINX_ALL_NAME_AS, QUINX_ALL_INDEXED, QUINX_ALL_INDEXED_AS))
