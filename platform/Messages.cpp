#include "Messages.h"

namespace quinx {

void Messages::say(const QString &title, const QString &text, BoxIcon icon)
{
    if (!m_service)
        return;
    if (m_brief)
        m_service->brief(title, text, icon);
    else
        m_service->info(title, text, icon);
}

bool Messages::askYes(const QString &title, const QString &text, BoxIcon icon, bool defaultNo)
{
    return m_service && m_service->ask(title, text, icon, defaultNo);
}

void Messages::info(const QString &title, const QString &text, BoxIcon icon)
{
    if (m_service)
        m_service->info(title, text, icon);
}

BriefBoxes::BriefBoxes(Messages &messages, bool brief) : m_messages(messages), m_saved(messages.m_brief)
{
    m_messages.m_brief = brief;
}

BriefBoxes::~BriefBoxes() { m_messages.m_brief = m_saved; }

} // namespace quinx
