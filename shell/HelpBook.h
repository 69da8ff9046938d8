#pragma once
// The help document as the program's own viewer reads it: the HTML pages that AIDE.CHM is
// compiled from, installed in the folder "aide" beside the program. The project file (aide.hhp)
// gives the title, the default page and the names of the contents (.hhc) and index (.hhk) files;
// those two are read here, from the very files the CHM is compiled from, so that the contents and
// the index are written once.
#include "platform/Language.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace quinx {

// One line of the contents or of the index: its text, the page it opens ("page.html" or
// "page.html#anchor", relative to the book's folder) and its depth (0 at the top).
struct HelpEntry {
    QString name;
    QString local;
    int depth = 0;
    bool operator==(const HelpEntry &) const = default;
};

// Where a link of a page leads.
enum class HelpLink {
    Page,    // a page of the book: the viewer shows it
    Desktop, // a web or e-mail address: the desktop's own programs open it
    Nowhere, // anything else (a file outside the book, an unknown kind of address)
};

class HelpBook {
public:
    // The folder "aide" of the program's folder (which ends with '/'), "aide_en" for the English pages.
    static QString folderIn(const QString &programFolder, Language language = Language::French);
    // Reads the book of this folder; a folder without a readable project file or its default page
    // gives a book that is not valid.
    static HelpBook load(const QString &folder);

    bool isValid() const { return m_valid; }
    QString folder() const { return m_folder; } // with a trailing '/'
    QString title() const { return m_title; }
    QString defaultTopic() const { return m_defaultTopic; }
    // The contents in the order of the file; an entry's children follow it, one level deeper.
    const QList<HelpEntry> &contents() const { return m_contents; }
    // The index in the order of the file; a sub-keyword is named "keyword, sub-keyword".
    const QList<HelpEntry> &index() const { return m_index; }
    // The index entries whose name holds the text, without regard to case or accents ("carre"
    // finds "Carré"); an empty text keeps them all.
    QList<HelpEntry> indexMatching(const QString &text) const;

    // The address of a page of the book ("page.html#anchor"); an empty topic is the default page.
    QUrl pageUrl(const QString &topic) const;
    // Where a link leads, once resolved against the page that holds it.
    HelpLink linkKind(const QUrl &url) const;

    // Reads the entries of a contents or index file (the sitemap lists of HTML Help).
    static QList<HelpEntry> readSitemap(const QByteArray &bytes);

private:
    bool m_valid = false;
    QString m_folder;
    QString m_title;
    QString m_defaultTopic;
    QList<HelpEntry> m_contents;
    QList<HelpEntry> m_index;
};

// The window that shows a book: made by the desktop's windows, absent in a program without them.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Shows the book in front of the other windows, on this topic ("page.html#anchor"); an empty
    // topic keeps the page already shown, or the default page in a window just opened.
    virtual void showBook(const HelpBook &book, const QString &topic) = 0;
};

} // namespace quinx
