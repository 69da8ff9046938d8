/*
 * Routes the game's boxes to the message service, counting open boxes through a scope guard and
 * choosing brief or waiting boxes from a flag that BriefBoxes sets and restores.
 */
#include "Messages.h"

namespace quinx {

namespace {

// Counts a box as open for as long as the service shows it.
class OpenBox {
public:
    explicit OpenBox(int &count) : m_count(count) { ++m_count; }
    ~OpenBox() { --m_count; }
    OpenBox(const OpenBox &) = delete;
    OpenBox &operator=(const OpenBox &) = delete;

private:
    int &m_count;
};

} // namespace

void Messages::say(const QString &title, const QString &text, BoxIcon icon)
{
    if (!m_service)
        return;
    // The guard's destructor lowers the count even if the service call throws, and nested boxes
    // raise it one by one.
    OpenBox open(m_open);
    if (m_brief)
        m_service->brief(title, text, icon);
    else
        m_service->info(title, text, icon);
}

bool Messages::askYes(const QString &title, const QString &text, BoxIcon icon, bool defaultNo)
{
    if (!m_service)
        return false;
    OpenBox open(m_open);
    return m_service->ask(title, text, icon, defaultNo);
}

void Messages::info(const QString &title, const QString &text, BoxIcon icon)
{
    if (!m_service)
        return;
    OpenBox open(m_open);
    m_service->info(title, text, icon);
}

// Saving the current flag lets nested scopes unwind in order: false opened inside true restores
// true on leaving.
BriefBoxes::BriefBoxes(Messages &messages, bool brief) : m_messages(messages), m_saved(messages.m_brief)
{
    m_messages.m_brief = brief;
}

BriefBoxes::~BriefBoxes() { m_messages.m_brief = m_saved; }

} // namespace quinx
