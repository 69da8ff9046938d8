#pragma once
// How large the game window's layout is drawn: a whole percentage of its own size, 100 % being the
// size it was drawn at (every control's place, size and font as built). The rules alone, on plain
// sizes: the widgets follow them in platform/qt/LayoutScale.
#include <QSize>
#include <QString>

namespace quinx {

namespace windowScale {

// The smallest scale: the layout as built.
inline constexpr int kNormal = 100;
// Each step of "&Agrandir" and "&Réduire".
inline constexpr int kStep = 25;

// The keys of the settings (outside the data file): the normal window's scale in percent, and the
// state the window was left in.
inline QString scaleKey() { return QStringLiteral("echelle"); }
inline QString modeKey() { return QStringLiteral("fenetre"); }

// The window's state as kept: normal (at the kept scale), maximised or full screen (the layout as
// large as the window holds, centred).
enum class Mode { Normal, Maximised, FullScreen };
Mode modeOfSetting(const QString &stored);
QString settingOf(Mode mode);

// The stored scale; 100 when absent, unreadable or below 100.
int scaleOfSetting(const QString &stored);

// A length of the layout at a scale (rounded to the pixel), and the layout's size.
inline int scaled(int length, int percent) { return percent == kNormal ? length : qRound(length * percent / 100.0); }
inline QSize scaledSize(const QSize &size, int percent)
{
    return {scaled(size.width(), percent), scaled(size.height(), percent)};
}

// The largest scale at which a layout of `base` size fits in `area` (never below 100).
int largestScale(const QSize &area, const QSize &base);
// "&Agrandir": the next step above `current`, at most `largest`; `current` when it is there already.
int larger(int current, int largest);
// "&Réduire": the step below `current`, never below 100.
int smaller(int current);

} // namespace windowScale

} // namespace quinx
