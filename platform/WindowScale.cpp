#include "WindowScale.h"

#include <algorithm>

namespace quinx::windowScale {

Mode modeOfSetting(const QString &stored)
{
    if (stored == QLatin1String("agrandie"))
        return Mode::Maximised;
    if (stored == QLatin1String("plein-ecran"))
        return Mode::FullScreen;
    return Mode::Normal;
}

QString settingOf(Mode mode)
{
    switch (mode) {
    case Mode::Maximised: return QStringLiteral("agrandie");
    case Mode::FullScreen: return QStringLiteral("plein-ecran");
    case Mode::Normal: break;
    }
    return QStringLiteral("normale");
}

int scaleOfSetting(const QString &stored)
{
    bool ok = false;
    const int percent = stored.trimmed().toInt(&ok);
    // A scale beyond any screen (a hand-edited file) is brought back by the window to what its
    // screen holds; only the floor is decided here.
    return ok && percent >= kNormal && percent <= 10000 ? percent : kNormal;
}

int largestScale(const QSize &area, const QSize &base)
{
    if (base.isEmpty())
        return kNormal;
    // The largest whole percentage whose rounded sizes stay inside the area.
    int percent =
        int(std::min((area.width() + 0.5) * 100.0 / base.width(), (area.height() + 0.5) * 100.0 / base.height()));
    while (percent > kNormal
           && (scaled(base.width(), percent) > area.width() || scaled(base.height(), percent) > area.height()))
        --percent;
    return std::max(kNormal, percent);
}

int larger(int current, int largest)
{
    const int next = (current / kStep + 1) * kStep;
    return std::max(current, std::min(next, largest));
}

int smaller(int current)
{
    const int previous = current % kStep == 0 ? current - kStep : current / kStep * kStep;
    return std::max(kNormal, previous);
}

} // namespace quinx::windowScale
