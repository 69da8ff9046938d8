/*
 * Holds a window's controls as named records, stamping every write with a rising revision; each
 * write calls touch(), which queues one changed() signal for the event loop.
 */
#include "FormModel.h"

#include <QMetaObject>

namespace quinx {

FormModel::FormModel(const QStringList &names, QObject *parent) : QObject(parent), m_known(names.cbegin(), names.cend())
{}

void FormModel::setNames(const QStringList &names)
{
    Q_ASSERT(m_ctls.isEmpty());
    m_known = QSet<QString>(names.cbegin(), names.cend());
}

void FormModel::addNames(const QStringList &names)
{
    // An empty set accepts any name; uniting names into it would start rejecting all others.
    if (!m_known.isEmpty())
        m_known.unite(QSet<QString>(names.cbegin(), names.cend()));
}

void FormModel::check(const QString &name) const
{
    Q_ASSERT_X(knows(name), "FormModel", qPrintable(QStringLiteral("no control named %1").arg(name)));
    Q_UNUSED(name);
}

Ctl &FormModel::operator()(const QString &name)
{
    check(name);
    // operator[] creates a default Ctl on first use; the stamp is newer than any earlier change.
    Ctl &c = m_ctls[name];
    c.rev = ++m_rev;
    touch();
    return c;
}

const Ctl &FormModel::get(const QString &name) const
{
    // Returned for an absent name, so the reference stays valid after the call.
    static const Ctl none;
    check(name);
    auto it = m_ctls.constFind(name);
    return it == m_ctls.constEnd() ? none : *it;
}

void FormModel::setCaption(const QString &c)
{
    m_caption = c;
    ++m_rev;
    touch();
}

void FormModel::setFocus(const QString &name)
{
    if (!name.isEmpty()) // an empty name: no control has the focus
        check(name);
    m_focus = name;
    ++m_focusSerial;
    ++m_rev;
    touch();
}

void FormModel::touch()
{
    // Writes made before the queued call runs share its signal: three writes in one handler emit
    // changed() once.
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pending = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

} // namespace quinx
