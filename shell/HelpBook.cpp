/*
 * Reads an HTML Help project from a folder and turns it into a HelpBook. load reads the project
 * file's [OPTIONS] lines, then hands the contents and index files it names to readSitemap.
 * readSitemap decodes the HTML in its declared charset, strips comments and walks the tags, using
 * attribute and unescape to read each sitemap OBJECT's PARAMs. Index entries are then flattened
 * under their parents' names. pageUrl turns a topic into a local file URL; load itself uses it to
 * check that the default page exists, so m_folder must be set before that call. indexMatching and
 * linkKind answer the viewer's searches and link clicks.
 */
#include "HelpBook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace quinx {

namespace {

// A file that cannot be opened gives an empty array, just like an empty file; load relies on this
// to return a book that is not valid.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of an HTML file in the charset its head declares (UTF-8 when it declares none): the
// sources are UTF-8, the copies compiled into the CHM Windows-1252.
QString decodeHtml(const QByteArray &bytes)
{
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Only the first 1024 bytes are searched, read as Latin-1 so that each byte stays one
    // character whatever the real encoding; a declaration further down is not seen, and the text
    // is read as UTF-8.
    const QRegularExpressionMatch m = charset.match(QString::fromLatin1(bytes.left(1024)));
    // A declared "utf-8" goes straight to fromUtf8; any other name, such as "Windows-1252", is
    // given to QStringDecoder.
    if (m.hasMatch() && m.captured(1).compare(QLatin1String("utf-8"), Qt::CaseInsensitive) != 0) {
        QStringDecoder decoder(m.captured(1).toLatin1().constData());
        // An unknown charset name gives an invalid decoder, and the bytes fall through to UTF-8.
        if (decoder.isValid())
            return QString(decoder.decode(bytes));
    }
    return QString::fromUtf8(bytes);
}

// An attribute value with its character references replaced.
QString unescape(QString text)
{
    // Only numeric references and these six names are recognised; any other, such as "&eacute;",
    // is copied as it stands.
    static const QRegularExpression ref(QStringLiteral("&(#[0-9]+|#[xX][0-9A-Fa-f]+|amp|lt|gt|quot|apos|nbsp);"));
    QString out;
    qsizetype from = 0;
    for (auto it = ref.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies the plain text between the previous reference and this one.
        out += QStringView(text).mid(from, m.capturedStart() - from);
        const QString r = m.captured(1);
        // The hex test comes first because "#x41" also starts with '#'. Both "&#x41;" and "&#65;"
        // give 'A'.
        if (r.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
            out += QChar::fromUcs4(r.mid(2).toUInt(nullptr, 16));
        else if (r.startsWith(QLatin1Char('#')))
            out += QChar::fromUcs4(r.mid(1).toUInt());
        else
            out += r == QLatin1String("amp")    ? QStringLiteral("&")
                   : r == QLatin1String("lt")   ? QStringLiteral("<")
                   : r == QLatin1String("gt")   ? QStringLiteral(">")
                   : r == QLatin1String("quot") ? QStringLiteral("\"")
                   : r == QLatin1String("apos") ? QStringLiteral("'")
                                                : QStringLiteral("\u00a0");
        // The next plain run starts after the ';' of this reference.
        from = m.capturedEnd();
    }
    // Appends the tail after the last reference; a text with no reference comes back whole.
    out += QStringView(text).mid(from);
    return out;
}

// The attributes of a tag, by lower-case name.
QString attribute(const QString &attributes, const QString &name)
{
    // The name must open the attribute text or follow whitespace, so "name" is not found inside
    // "classname". The value may be double-quoted, single-quoted or bare, and a bare value ends at
    // whitespace, a quote or '>'.
    const QRegularExpression re(QStringLiteral("(?:^|\\s)%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))")
                                    .arg(QRegularExpression::escape(name)),
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(attributes);
    if (!m.hasMatch())
        return {};
    // Only the alternative that matched has a start of 0 or more, so its text is the one
    // unescaped.
    for (int i = 1; i <= 3; ++i)
        if (m.capturedStart(i) >= 0)
            return unescape(m.captured(i));
    return {};
}

// A text for comparing names: lower case, without accents.
QString folded(const QString &text)
{
    QString out;
    // Form D splits "é" into "e" and a combining accent, which is a non-spacing mark and is
    // dropped: "Carré" folds to "carre".
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toLower();
    // Collapses and trims whitespace, so "a  b" and " a b" compare equal.
    return out.simplified();
}

} // namespace

QList<HelpEntry> HelpBook::readSitemap(const QByteArray &bytes)
{
    QString text = decodeHtml(bytes);
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // Comments go before the tags are scanned, so a commented-out OBJECT or UL is not counted.
    text.remove(comment);
    // The attribute text may hold quoted strings with '>' inside them without ending the tag.
    static const QRegularExpression tag(QStringLiteral("<\\s*(/?)\\s*([A-Za-z]+)((?:[^>\"']|\"[^\"]*\"|'[^']*')*)>"));

    QList<HelpEntry> entries;
    int lists = 0;        // <UL> open around the current place
    bool inEntry = false; // inside an <OBJECT type="text/sitemap">
    HelpEntry entry;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool closing = !m.captured(1).isEmpty();
        const QString name = m.captured(2).toLower();
        const QString attributes = m.captured(3);
        if (name == QLatin1String("ul")) {
            // A stray </UL> is clamped at 0 rather than making the depth negative.
            lists = closing ? qMax(0, lists - 1) : lists + 1;
        } else if (name == QLatin1String("object")) {
            if (!closing) {
                // An OBJECT of any other type clears inEntry, so its PARAMs are ignored.
                inEntry = attribute(attributes, QStringLiteral("type"))
                              .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive)
                          == 0;
                // Inside the outermost UL lists is 1, so its entries get depth 0; an OBJECT
                // outside any UL also gets 0.
                entry = HelpEntry{QString(), QString(), qMax(0, lists - 1)};
            } else if (inEntry) {
                inEntry = false;
                // An entry without a Name is dropped; one without a Local is kept with an empty
                // page.
                if (!entry.name.isEmpty())
                    entries << entry;
            }
        } else if (name == QLatin1String("param") && inEntry) {
            const QString param = attribute(attributes, QStringLiteral("name")).toLower();
            const QString value = attribute(attributes, QStringLiteral("value"));
            // Only the first Name and the first Local count; any later ones in the same OBJECT are
            // ignored.
            if (param == QLatin1String("name") && entry.name.isEmpty())
                entry.name = value.simplified();
            else if (param == QLatin1String("local") && entry.local.isEmpty())
                entry.local = value.trimmed();
        }
    }
    return entries;
}

QString HelpBook::folderIn(const QString &programFolder, Language language)
{
    // programFolder must already end with '/', because nothing is inserted between it and the
    // subfolder name.
    return programFolder + (language == Language::English ? QStringLiteral("aide_en/") : QStringLiteral("aide/"));
}

HelpBook HelpBook::load(const QString &folder)
{
    HelpBook book;
    // Every path below is built by concatenation, so the trailing '/' is ensured here.
    book.m_folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const QByteArray project = readAll(book.m_folder + QStringLiteral("aide.hhp"));
    // Without a project, the book has only its folder and stays not valid.
    if (project.isEmpty())
        return book;

    // The [OPTIONS] section of the project: "Key=value" lines.
    QString contentsFile, indexFile;
    bool inOptions = false;
    for (const QString &raw : QString::fromUtf8(project).split(QLatin1Char('\n'))) {
        // trimmed also drops the '\r' of CRLF lines.
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // A section header switches inOptions, so keys in other sections are skipped.
            inOptions = line.compare(QLatin1String("[OPTIONS]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        // The line is split at its first '=', so a value may itself contain '='.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inOptions || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("title"))
            book.m_title = value;
        else if (key == QLatin1String("default topic"))
            book.m_defaultTopic = value;
        else if (key == QLatin1String("contents file"))
            contentsFile = value;
        else if (key == QLatin1String("index file"))
            indexFile = value;
    }
    if (!contentsFile.isEmpty())
        book.m_contents = readSitemap(readAll(book.m_folder + contentsFile));
    if (!indexFile.isEmpty()) {
        // A sub-keyword carries the name of its keyword: "Tournoi, arrêter".
        QStringList parents;
        // For example, "Tournoi" at depth 0 leaves parents as ["Tournoi"]. "arrêter" at depth 1
        // keeps one parent and becomes "Tournoi, arrêter". The next depth-0 entry clears the list.
        // A depth deeper than the list keeps all of the parents.
        for (HelpEntry e : readSitemap(readAll(book.m_folder + indexFile))) {
            parents.resize(qMin<qsizetype>(e.depth, parents.size()));
            parents << e.name;
            e.name = parents.join(QStringLiteral(", "));
            e.depth = 0;
            book.m_index << e;
        }
    }
    // With no Default topic, the first contents entry's page stands in.
    if (book.m_defaultTopic.isEmpty() && !book.m_contents.isEmpty())
        book.m_defaultTopic = book.m_contents.first().local;
    // The anchor is left out of the file path, so only the existence of the default page's file
    // decides validity.
    book.m_valid = !book.m_defaultTopic.isEmpty() && QFileInfo(book.pageUrl({}).toLocalFile()).isFile();
    return book;
}

QList<HelpEntry> HelpBook::indexMatching(const QString &text) const
{
    const QString wanted = folded(text);
    // A text that folds to nothing, such as spaces alone, keeps the whole index.
    if (wanted.isEmpty())
        return m_index;
    QList<HelpEntry> found;
    for (const HelpEntry &e : m_index)
        if (folded(e.name).contains(wanted))
            found << e;
    return found;
}

QUrl HelpBook::pageUrl(const QString &topic) const
{
    const QString t = topic.isEmpty() ? m_defaultTopic : topic;
    // The topic is split at its first '#': "page.html#a" gives the file folder+"page.html" and the
    // fragment "a". The fragment is set apart so that the '#' is not percent-encoded into the
    // path.
    const qsizetype hash = t.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(m_folder + (hash < 0 ? t : t.left(hash)));
    if (hash >= 0)
        url.setFragment(t.mid(hash + 1));
    return url;
}

HelpLink HelpBook::linkKind(const QUrl &url) const
{
    const QString scheme = url.scheme().toLower();
    // These schemes are sorted out before any check of locality.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        return HelpLink::Desktop;
    if (!url.isLocalFile())
        return HelpLink::Nowhere;
    // cleanPath resolves "..", so "aide/../x.html" is judged by where it really lands.
    const QString path = QDir::cleanPath(url.toLocalFile());
    // The appended '/' keeps a sibling such as "aide_en" from passing as inside "aide"; the path
    // must also be an existing file, not a folder.
    if (path.startsWith(QDir::cleanPath(m_folder) + QLatin1Char('/')) && QFileInfo(path).isFile())
        return HelpLink::Page;
    return HelpLink::Nowhere;
}

} // namespace quinx
