#pragma once
// The game's message boxes, over the message service they were given.
#include "platform/Platform.h"

namespace quinx {

// Without a message service nothing is shown and questions read No. While a BriefBoxes scope is
// open on it, say() shows its box briefly instead of waiting for OK.
class Messages {
public:
    explicit Messages(MessageService *service) : m_service(service) {}
    Messages(const Messages &) = delete;
    Messages &operator=(const Messages &) = delete;

    void say(const QString &title, const QString &text, BoxIcon icon = BoxIcon::None);
    bool askYes(const QString &title, const QString &text, BoxIcon icon = BoxIcon::None, bool defaultNo = false);
    // A box that waits for OK even inside a BriefBoxes scope.
    void info(const QString &title, const QString &text, BoxIcon icon = BoxIcon::None);
    // A box of the game is open: the person answers it before anything else.
    bool boxOpen() const { return m_open > 0; }

private:
    friend class BriefBoxes;
    MessageService *m_service;
    bool m_brief = false;
    int m_open = 0; // the boxes open, one inside another
};

// Opened around a computer's moves: the boxes that only inform close by themselves. A scope opened
// with false inside it (a window that waits for the user) makes them wait again until it closes.
class BriefBoxes {
public:
    explicit BriefBoxes(Messages &messages, bool brief = true);
    ~BriefBoxes();
    BriefBoxes(const BriefBoxes &) = delete;
    BriefBoxes &operator=(const BriefBoxes &) = delete;

private:
    Messages &m_messages;
    bool m_saved;
};

} // namespace quinx
